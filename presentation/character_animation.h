// Cartoon characters that walk, turn, clap and dance on a fixed timetable. Places and angles are local.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/object.h"

class ScriptedCharacter : public Component {
public:
    Ref<Animator> _anim;

protected:
    // Sets a trigger and gives the wait that follows it.
    Wait perform(std::string_view trigger, float time);
};

// A character that also takes one-shot requests, each of which sets its trigger once.
class PromptedCharacter : public ScriptedCharacter {
public:
    bool clap1 = false, clap2 = false, walking = false, idle = false, excited = false;

private:
    void on_update() override;
};

// Strolls round a menu, cheering and clapping.
class CharacterAnimation : public PromptedCharacter {
    void on_start() override;
    Routine MainmenuAnimationE();
};

// Walks in, turns to the front and applauds the finished dish for ever.
class CharacterGamePlay : public PromptedCharacter {
    void on_start() override;
    Routine GamePlayAnimationE();
};

class ValentineCharacterAnimation : public ScriptedCharacter {
    void on_start() override { start(MainmenuAnimationE()); }
    Routine MainmenuAnimationE();
};

class PizzaCharacterAnimation : public ScriptedCharacter {
    void on_start() override { start(MainmenuAnimationE()); }
    Routine MainmenuAnimationE();
};

namespace DonutGame {

using CharacterAnimation = ::CharacterAnimation;

// Walks for five seconds, turns round and dances.
class CharacterGamePlay : public ScriptedCharacter {
public:
    Ref<Object> character;  // what is turned

private:
    void on_start() override { start(GamePlayAnimationE()); }
    Routine GamePlayAnimationE();
};

}  // namespace DonutGame
