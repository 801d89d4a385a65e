// The overlay framework. An application derives its overlay from hud::Overlay and its screens from
// hud::Gui, builds them from the widgets in hud::elm, and hands its process to hud::loop.
#pragma once

#include <hud/cfg.hpp>
#include <hud/elm/custom_drawer.hpp>
#include <hud/elm/element.hpp>
#include <hud/elm/list.hpp>
#include <hud/elm/list_item.hpp>
#include <hud/elm/overlay_frame.hpp>
#include <hud/elm/toggle_list_item.hpp>
#include <hud/focus_direction.hpp>
#include <hud/gfx/color.hpp>
#include <hud/gfx/renderer.hpp>
#include <hud/gui.hpp>
#include <hud/hlp/foreground.hpp>
#include <hud/hlp/ini.hpp>
#include <hud/hlp/services.hpp>
#include <hud/hlp/strings.hpp>
#include <hud/loop.hpp>
#include <hud/overlay.hpp>
#include <hud/style.hpp>
