#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"

// What everything that opens and closes windows has in common.
namespace wk {

using WindowList = std::vector<Handle<Object>>;

// Seconds from the start of a window's close animation until it is deactivated.
inline constexpr float kWindowCloseTime = 0.25f;
inline constexpr float kBookCloseTime = 0.72f;
inline constexpr float kScrollCloseTime = 0.6f;

// The preference that names the building which the city hall selects as it opens.
inline constexpr const char* kCityHallOpenKey = "cityHallOpen";

// The first window of that name, the first that is showing, and the showing one drawn in front of the others; null
// when there is none.
Object* FindWindow(const WindowList& windows, std::string_view name);
Object* FirstShown(const WindowList& windows);
Object* FrontShown(const WindowList& windows);

// Activates a window, frame or tint and plays its open animation, if it has one.
void ShowWindow(Object& window);
// Plays its close animation, if it has one, and locks its controls until ShowWindow, so that a double tap acts once.
// The caller deactivates it afterwards.
void BeginClosing(Object& window);

// Both steps, with so many scaled seconds between them.
Routine CloseAndHide(Handle<Object> window, float seconds);
// Whether it is still shown but its close has begun.
bool IsClosing(const Object& window);
// Hides each window whose close has begun. Whatever stops a close calls it, since the close that replaces it may not
// come to those windows, which would stay faded out and still stop touches.
void FinishClosing(const WindowList& windows);
// The book closes alone, and a window that it lay over keeps the shade, which keeps taps from the view beneath it; a
// window that is closing does not. Otherwise the shade begins to close. Answers whether it does.
bool BeginClosingShade(Object& shade, const Object& book, const WindowList& windows);
// Activates the page of that name, and hides the others.
void TurnToPage(const WindowList& pages, std::string_view name);

// The sounds of its PanelAudioLink.
void PlayOpenSound(const Object& window);
void PlayCloseSound(const Object& window);

}  // namespace wk
