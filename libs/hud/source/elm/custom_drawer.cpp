/*
 * Hands each draw, with the element's current bounds, to a function given at construction;
 * `layout` leaves those bounds alone.
 */
#include <hud/elm/custom_drawer.hpp>

namespace hud::elm {

CustomDrawer::CustomDrawer(RenderFunc renderFunc) : m_renderFunc(std::move(renderFunc)) {}

void CustomDrawer::draw(gfx::Renderer* renderer) {
    m_renderFunc(renderer, getX(), getY(), getWidth(), getHeight());
}

void CustomDrawer::layout(u16 /*parentX*/, u16 /*parentY*/, u16 /*parentWidth*/,
                          u16 /*parentHeight*/) {}

} // namespace hud::elm
