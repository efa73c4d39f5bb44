/*
 * Reads and flips the stored music switch, and makes what is playing agree with it.
 */
#include "shell/sound/music_switch.h"

#include "shell/my_constants.h"
#include "shell/my_utils.h"

bool is_music_on() { return MyUtils::GetBool(MyConstants::KEY_SOUND); }

void toggle_music(BasicSounds* sounds) {
    // Written before the tune is started, because PlayBgMusic reads the same switch and stays
    // silent while it is off.
    MyUtils::SetBool(MyConstants::KEY_SOUND, !is_music_on());
    if (!is_music_on()) return stop_all_music();
    if (sounds) sounds->PlayBgMusic();
}
