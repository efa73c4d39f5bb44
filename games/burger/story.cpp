/*
 * Turns elapsed time into a number of letters on each frame. A finished line stops the typing,
 * stays for two seconds and gives way to the next line with text; after the last, the manager gets
 * "GameStart".
 */
#include "games/burger/story.h"

#include <cmath>

Routine StoryTovin::StartDelayE() {
    const bool began_at_once = textAnimBool;
    if (!began_at_once) co_await seconds(startDelay);
    type_from(textInt);
}

void StoryTovin::on_update() {
    if (!textAnimBool) return;
    timeElapsed += frame_time() * 8;
    textGO->text = GetWords(storyText.at(textInt), timeElapsed * wordsPerSecond);
}

std::string StoryTovin::GetWords(const std::string& text, float wordCount) {
    // A count of 3.2 rounds up to 4, less 1 shows three letters. Beyond the text's length the flag
    // is cleared first, so the delay is started once per line.
    if (wordCount <= text.size()) return text.substr(0, std::max(0.f, std::ceil(wordCount) - 1));
    textAnimBool = false;
    start(DelayNextStringE());
    return text;
}

Routine StoryTovin::DelayNextStringE() {
    co_await seconds(2);
    type_from(textInt + 1);
}

// Empty lines are skipped.
void StoryTovin::type_from(int line) {
    const int count = storyText.size();
    while (line < count && storyText.at(line).empty()) ++line;
    textAnimBool = line < count;
    if (!textAnimBool) return manager->send("GameStart");
    textInt = line;
    textGO->text = "";
    timeElapsed = 0;
}
