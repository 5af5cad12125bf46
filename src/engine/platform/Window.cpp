/*
 * Turns SDL's events into calls on Input and keeps the window and Screen in step. PumpEvents first
 * drains the event queue, then carries out what Screen asks for and writes the window's size and
 * orientation back to it. WaitForNextFrame paces the loop and slows it while the window is
 * minimised. Mouse and finger positions both become pixels from the lower left corner, scaled by
 * Screen's size.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteFile.h"

namespace wk {
namespace {

constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 360;
constexpr int kMinimisedFrameRate = 10;

std::optional<Key> KeyOf(const SDL_Keysym& key) {
  // By its place on the keyboard too, so that it works under a Russian layout.
  if (key.mod & KMOD_CTRL) {
    // With Ctrl held only V yields a key, so that other shortcuts are not taken for plain letters.
    return key.sym == SDLK_v || key.scancode == SDL_SCANCODE_V ? std::optional(Key::paste) : std::nullopt;
  }
  const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
  // This has to come before the switch, which would report a plain enter.
  if (enter && (key.mod & KMOD_ALT)) return Key::altEnter;
  switch (key.sym) {
    case SDLK_ESCAPE: return Key::escape;
    case SDLK_F11: return Key::f11;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_BACKSPACE: return Key::backspace;
    case SDLK_DELETE: return Key::erase;
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    case SDLK_HOME: return Key::home;
    case SDLK_END: return Key::end;
    // SDL's code for a printable key is its unshifted character, so letters arrive in lower case,
    // as Key wants them. Function keys and Cyrillic letters lie above 'z' and give nothing.
    default: return key.sym >= ' ' && key.sym <= 'z' ? std::optional(Key{key.sym}) : std::nullopt;
  }
}

// The repeat test relies on the order of Key: backspace and all that follow it repeat, while
// letters, enter and f11 come before it and do not.
void HandleKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyOf(event.keysym);
  // Only the keys that edit a text repeat while they are held.
  if (key && (!event.repeat || *key >= Key::backspace)) Input::Get().PressKey(*key);
}

}  // namespace

Window::Window(const std::string& title, int width, int height) : renderer_(title, width, height) {
  SDL_SetWindowMinimumSize(renderer_.NativeWindow(), kSmallestWidth, kSmallestHeight);
  // Otherwise SDL would also report a finger as a mouse, and one touch would reach Input twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front reaches the game as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_StartTextInput();
}

void Window::SetIcon(const std::string& sprite) {
  const std::string asset = SpriteFile::AssetName(sprite);
  const PictureLevel level = SpriteFile::ReadMeasures(asset).whole.levels.front();
  const std::vector<std::uint8_t> pixels = SpriteFile::ReadPixels(asset, level);

  // Desktops want a square, and colours that are not premultiplied.
  const int side = std::max(level.width, level.height);
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  const std::uint8_t* from = pixels.data();
  for (int row = 0; row < level.height; ++row) {
    // Centres the picture in the square: one of 100 by 60 starts at row 20.
    SDL_Color* to =
        static_cast<SDL_Color*>(icon->pixels) + (row + (side - level.height) / 2) * side + (side - level.width) / 2;
    for (int column = 0; column < level.width; ++column, from += 4) {
      // Undoes the premultiplication: a channel of 64 under an alpha of 128 becomes 127. A clear
      // pixel gives 0 instead of dividing by zero.
      const auto straight = [from](int channel) -> Uint8 { return from[3] ? from[channel] * 255 / from[3] : 0; };
      to[column] = {straight(0), straight(1), straight(2), from[3]};
    }
  }
  SDL_SetWindowIcon(renderer_.NativeWindow(), icon);
  // SDL has made its own copy of the icon by now.
  SDL_FreeSurface(icon);
}

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: quitRequested_ = true; break;
      case SDL_WINDOWEVENT: HandleWindow(event); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION:
      case SDL_MOUSEWHEEL: HandleMouse(event); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: HandleFinger(event); break;
      case SDL_KEYDOWN: HandleKey(event.key); break;
      case SDL_TEXTINPUT: Input::Get().Type(event.text.text); break;
      default: break;
    }
  }

  Screen& screen = Screen::Get();
  // Goes before the measuring below, so that the size is read after the switch has been asked for.
  ObeyFullScreen(screen);
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(renderer_.NativeWindow(), &width, &height);
  // An empty size is ignored and Screen keeps its last one, so it is not resized to zero.
  if (width > 0 && height > 0) screen.Resize(width, height);
  screen.orientation = screen.Width() >= screen.Height() ? Orientation::landscape_left : Orientation::portrait;
  if (screen.neverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void Window::WaitForNextFrame() {
  using namespace std::chrono;
  const int rate = minimised_ ? kMinimisedFrameRate : Screen::Get().targetFrameRate;
  // A rate of zero or less means no limit.
  if (rate <= 0) return;
  // Time lost to a slow frame is not made up for with a burst of quick ones.
  nextFrame_ = std::max(nextFrame_ + nanoseconds(seconds(1)) / rate, steady_clock::now());
  // Frames are timed from one deadline to the next, so work counts towards the wait: at 60 a
  // second, 5 ms of work leaves about 11.7 ms of sleep. A late frame does not sleep at all.
  std::this_thread::sleep_until(nextFrame_);
}

void Window::ObeyFullScreen(Screen& screen) {
  if (screen.fullScreen == fullScreen_) return;
  // The desktop's own mode: no change of resolution, and a quick way back.
  if (SDL_SetWindowFullscreen(renderer_.NativeWindow(), screen.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Error("The window cannot {} the screen: {}", screen.fullScreen ? "fill" : "leave", SDL_GetError());
    // Takes the wish back; otherwise each PumpEvents would try again and log the same error.
    screen.fullScreen = fullScreen_;
    return;
  }
  fullScreen_ = screen.fullScreen;
}

void Window::Hide() { SDL_HideWindow(renderer_.NativeWindow()); }

void Window::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      // The releases may go to another window, so held touches are canceled now. With their slots
      // forgotten, later events of these fingers are ignored until they press anew.
      fingers_.clear();
      Input::Get().CancelTouches();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
    default: break;
  }
}

void Window::HandleMouse(const SDL_Event& event) const {
  Input& input = Input::Get();
  if (event.type == SDL_MOUSEWHEEL) return input.TurnWheel(event.wheel.preciseY);
  // Moves are passed on whether or not the button is down; Input tells a drag from a hover.
  if (event.type == SDL_MOUSEMOTION) return input.Move(Input::kMouse, ToPixels(event.motion.x, event.motion.y));
  if (event.button.button != SDL_BUTTON_LEFT) return;

  const Vec2 position = ToPixels(event.button.x, event.button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    input.Press(Input::kMouse, position);
  } else {
    input.Release(Input::kMouse, position);
  }
}

void Window::HandleFinger(const SDL_Event& event) {
  // A touch pad's fingers are not on the screen.
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const bool down = event.type == SDL_FINGERDOWN;
  // A new finger looks for a free slot, the others for the slot that holds them. The slot number
  // is the touch id: if the first of two fingers lifts, the next to land takes id 0 while the
  // second keeps 1.
  auto finger = std::ranges::find(fingers_, down ? std::nullopt : std::optional(event.tfinger.fingerId));
  if (finger == fingers_.end()) {
    if (!down) return;
    finger = fingers_.emplace(finger);
  }

  const int id = static_cast<int>(finger - fingers_.begin());
  // SDL gives a finger's place as fractions of the window from its top, hence the flip of y.
  const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * Screen::Get().Size();
  if (down) {
    *finger = event.tfinger.fingerId;
    Input::Get().Press(id, position);
  } else if (event.type == SDL_FINGERUP) {
    // The slot is emptied, not erased, as erasing would shift the ids of the fingers after it.
    finger->reset();
    Input::Get().Release(id, position);
  } else {
    Input::Get().Move(id, position);
  }
}

// Goes through fractions of the window, since its units may be larger than pixels. The half aims
// at the middle of a unit: in an 800 by 600 window drawn at 1600 by 1200, the lowest left unit (0,
// 599) becomes (1, 1).
Vec2 Window::ToPixels(int x, int y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(renderer_.NativeWindow(), &width, &height);
  return Vec2(x + 0.5f, height - y - 0.5f) / Vec2(width, height) * Screen::Get().Size();
}

}  // namespace wk
