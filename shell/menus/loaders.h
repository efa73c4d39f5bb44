// The bars of the loading panels.
#pragma once

#include "engine/engine.h"
#include "engine/ui/image.h"

// Loads asynchronously. A name that no scene has is logged and leads to the hub, so that no loading panel stays for
// ever.
void open_scene_or_hub(const std::string& scene);

// Fills a bar step by step each time it is shown, and then opens a scene or hides itself.
class FillBarLoader : public Component {
public:
    int timeInSeconds = 0;  // a step takes a hundredth of this
    float fillAmount = 0;   // never put back
    Ref<Image> imgToFill;
    float endFill = 1;
    bool isLoading = true;  // until it hands over to the scene it opens
    bool isHideOnComplete = false;

private:
    virtual float fill_step() const { return 0.01f; }
    virtual std::string scene_to_open() const = 0;
    void on_enabled() override;
    Routine FillTimerE();

    float waitTime = 0;  // of a step
};

// Opens MyConstants::LEVEL_NAME.
class LoadingManager : public FillBarLoader {
    std::string scene_to_open() const override;
};

namespace susuage {

// Opens susuage::MyConstants::LEVEL_NAME.
class LoadingManager : public FillBarLoader {
    std::string scene_to_open() const override;
};

}  // namespace susuage

// Fills at half the pace, while nine donuts arrive one after another.
class loadingScript : public FillBarLoader {
public:
    static constexpr int kDonuts = 9;

    std::vector<Vec3> donutsPosition;  // local
    std::vector<Ref<Object>> donuts;
    std::string sceneName;

private:
    float fill_step() const override { return 0.005f; }
    std::string scene_to_open() const override { return sceneName; }
    void on_start() override { start(donutsAnimE()); }
    Routine donutsAnimE();
};

// Fills its bar once and does nothing else.
class LoadingScript : public Component {
public:
    Ref<Image> loadingBar;

private:
    void on_start() override;
};
