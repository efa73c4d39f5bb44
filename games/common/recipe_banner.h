#pragma once

#include "engine/ui/text.h"

// The base of a step manager that announces its steps in a line that slides in from the left and out again.
class RecipeBanner : public Component {
public:
    Ref<Text> textRecipe;

    // Replaces the line that is showing or waiting. Any component may start it; the line then runs on this one.
    Routine RecipeTextE(std::string text, float initialDelay, float stayTime);

protected:
    // The local y at which the line shows and leaves; it always enters from y = 0.
    explicit RecipeBanner(float shown_height = 0) : shown_height_(shown_height) {}

private:
    Routine TextE(std::string text, float initialDelay, float stayTime);

    float shown_height_;
};
