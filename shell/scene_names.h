/*
 * Gives scene names one shared spelling; kHubScene is also the fallback of open_scene_or_hub,
 * which loads it without checking that it exists.
 */
#pragma once

inline constexpr const char* kHubScene = "Cake_SelectionScreen";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kSelectionScene = "SelectionScreen";

inline constexpr const char* kBurgerMenuScene = "BurgerMainMenu";
inline constexpr const char* kCandyMenuScene = "CandyMainMenu";
inline constexpr const char* kDonutMenuScene = "DonutMainMenu";
inline constexpr const char* kPizzaMenuScene = "PizzaMainMenu";
inline constexpr const char* kSausageMenuScene = "SausageMainMenu";
