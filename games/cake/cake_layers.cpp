/*
 * Puts the chosen texture on a cake material or shows one top decoration, then plays the done
 * sound.
 */
#include "games/cake/cake_layers.h"

#include "games/common/moves.h"

void TextureLayer::apply() {
    if (!mat) throw_empty_reference();
    mat->set_texture("_MainTex", tex.at(changeTex));
    soundController().PlayDoneEffectSound();
}

void Cake_TopTextureChange::ChangeUpperToppingTexture() {
    debug_log("upper texture change");
    apply();
}

void Cake_Decoration::SetDecoration(int i) {
    // In an earlier state the call does nothing, not even the sound.
    if (_cakeManager->_cakeGameState != Cake_Manager::CakeGameState::TopDecoration) return;
    show_only(decoration, i);
    soundController().PlayDoneEffectSound();
}
