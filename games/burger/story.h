#pragma once

#include "engine/engine.h"
#include "engine/ui/text.h"

// Types the story into the speech bubble, line by line, and then starts the game.
class StoryTovin : public Component {
public:
    std::vector<std::string> storyText;
    float wordsPerSecond = 1;  // at 1, eight letters a second
    bool textAnimBool = false;
    Ref<Text> textGO;
    int textInt = 0;
    float startDelay = 1;
    Ref<Object> manager;

private:
    void on_start() override { start(StartDelayE()); }
    void on_update() override;
    Routine StartDelayE();
    Routine DelayNextStringE();
    std::string GetWords(const std::string& text, float wordCount);
    void type_from(int line);

    float timeElapsed = 0;
};
