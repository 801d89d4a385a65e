/*
 * Checks the lists, frames, toggles and highlights through what they draw and which element they
 * offer for the focus. The list tests work without a screen: their rows write names into a journal
 * instead of drawing, so the journal tells which rows were visible and when they were deleted. The
 * picture tests draw a widget into a real frame and compare it with one made by plain renderer
 * calls, or measure where its border lies. In both, a widget gets its boundaries before it is
 * drawn, and a container owns the elements it accepts.
 */
#include "fixture.hpp"

#include <support/pictures.hpp>

#include <hud/elm/highlight.hpp>

#include <set>

namespace {

using namespace hud::elm;
using enum hud::FocusDirection;
using host::Frame;
using testing::ElementsAre;

using WidgetPictureTest = CanvasFixture;

Rect placeOf(const Element& element) {
    return {element.getX(), element.getY(), element.getWidth(), element.getHeight()};
}

/// A row that draws nothing, and instead writes its name into a journal.
class Probe final : public ListItem {
public:
    Probe(char name, std::string& journal) : ListItem({name}), m_journal(journal) {}
    // The deletion is noted as well, as a `~` before the name. The journal must therefore outlive
    // the probe.
    ~Probe() override { m_journal += '~' + m_text; }

    // The renderer is not touched, which is why `drawn` can pass a null one.
    void draw(hud::gfx::Renderer* /*renderer*/) override { m_journal += m_text; }

private:
    std::string& m_journal;
};

class ListTest : public testing::Test {
protected:
    ListTest() { list.setBoundaries(35, 175, 363, 530); }

    void addRows(std::string_view names) {
        // The list owns the rows. `rows` keeps plain pointers for the comparisons, and they must
        // not be followed once the list has been cleared.
        for (const char name : names)
            list.addItem(rows.emplace_back(new Probe(name, journal)));
    }

    std::string drawn() {
        journal.clear();
        list.draw(nullptr);
        return journal;
    }

    std::string journal;
    std::vector<Element*> rows;
    // Members are destroyed in reverse order, so the list has to stand below the journal: its rows
    // still write there when they are deleted.
    List list{6};
};

// Six of seven rows fit. Going down, the window moves when the focus reaches 5, so that row 6 is
// in sight before it is needed; going up, it moves at row 1. In between it stays, so 4 and 3 look
// the same in both directions. At the ends and sideways, the same row is the answer.
TEST_F(ListTest, ScrollsOneRowAheadOfTheFocus) {
    addRows("0123456");
    const struct {
        hud::FocusDirection direction;
        int focus;
        std::string window;
    } walk[] = {
        {None, 0, "012345"}, {Up, 0, "012345"},    {Down, 1, "012345"}, {Down, 2, "012345"},
        {Down, 3, "012345"}, {Down, 4, "012345"},  {Down, 5, "123456"}, {Down, 6, "123456"},
        {Down, 6, "123456"}, {Left, 6, "123456"},  {Up, 5, "123456"},   {Up, 4, "123456"},
        {Up, 3, "123456"},   {Right, 3, "123456"}, {Up, 2, "123456"},   {Up, 1, "012345"},
        {Up, 0, "012345"},
    };
    Element* focused = nullptr;
    for (const auto& [direction, focus, window] : walk) {
        focused = list.requestFocus(focused, direction);
        ASSERT_EQ(focused, rows[focus]);
        ASSERT_EQ(drawn(), window);
        // The place in the window decides the position. Row 5 in the window `123456` is at index
        // 4, so its top is 175 + 72 * 4 = 463.
        EXPECT_EQ(placeOf(*focused), (Rect{35, 175 + 72 * int(window.find('0' + focus)), 363, 72}));
    }
}

TEST_F(ListTest, ClearDeletesInOrderAndKeepsTheScrollPosition) {
    addRows("0123456");
    // Moves the focus to row 5 and with it the window by one row, which is what the last check
    // depends on.
    list.requestFocus(rows[4], Down);
    // Without a direction the first row is the answer, even if the window has moved past it.
    EXPECT_EQ(list.requestFocus(rows[5], None), rows[0]);
    EXPECT_EQ(list.requestFocus(&list, Down), rows[0]) << "a focus from elsewhere";

    list.clear();
    EXPECT_EQ(journal, "~0~1~2~3~4~5~6");
    EXPECT_EQ(list.requestFocus(nullptr, None), nullptr);
    EXPECT_EQ(drawn(), "");
    addRows("abc");
    // The window still starts one row down, so the first of the new rows is out of sight.
    EXPECT_EQ(drawn(), "bc");
}

TEST_F(ListTest, OnlyRowsHaveADefaultHeightAndNoneWrapsAround) {
    // This list lives on the stack, so it must not be accepted: the other list would delete it. A
    // height of 0 stands for the default, which a list does not have.
    List refused(1);
    list.addItem(nullptr, 10);
    list.addItem(&refused, 0);
    EXPECT_EQ(list.requestFocus(nullptr, None), nullptr);
    EXPECT_EQ(refused.getParent(), nullptr);

    auto* tall = new List(1);
    list.addItem(tall, 65'500);
    addRows("a");
    EXPECT_EQ(placeOf(*tall), (Rect{35, 175, 363, 65'500}));
    // The row would begin at 175 + 65'500 = 65'675. In 16 bits that would wrap to 139, back into
    // the picture, so it has to stay below the lower edge instead.
    EXPECT_GE(rows[0]->getY(), Frame::kHeight);
}

TEST_F(WidgetPictureTest, FrameInsetsOwnsAndReplacesItsContent) {
    std::string journal;
    Rect given;
    paint([&](Renderer& renderer) {
        OverlayFrame frame("title", "");
        // The frame hands the request on to its content: none gives null, a row gives that row,
        // and the drawer below gives null because it takes no focus.
        EXPECT_EQ(frame.requestFocus(nullptr, None), nullptr);

        auto* row = new Probe('a', journal);
        frame.setContent(row);
        EXPECT_EQ(frame.requestFocus(nullptr, None), row);

        // Replacing the content deletes the row. The frame is destroyed later in this block, so a
        // second deletion would show in the journal too.
        frame.setContent(new CustomDrawer([&](Renderer*, u16 x, u16 y, u16 width, u16 height) {
            given = {x, y, width, height};
        }));
        EXPECT_EQ(frame.requestFocus(nullptr, None), nullptr);
        frame.draw(&renderer);

        frame.setContent(nullptr);
        frame.draw(&renderer);
    });
    EXPECT_EQ(journal, "~a");
    // Of the 448 by 720 panel, the frame leaves 35 pixels on the left, 175 above, 50 on the right
    // and 15 below.
    EXPECT_EQ(given, (Rect{35, 175, 363, 530}));
}

TEST_F(WidgetPictureTest, ToggleFlipsOnAAndShowsItsValueRightAligned) {
    ToggleListItem toggle("label", false, "a long value", "off");
    toggle.setBoundaries(35, 175, 363, 72);
    std::vector<bool> heard;
    toggle.setStateChangedListener([&](bool state) { heard.push_back(state); });

    const auto shows = [&](const char* value, u16 color) {
        const Frame expected = paint([&](Renderer& renderer) {
            // Colour 0 has no opacity, so this call measures the value without leaving a trace.
            // The value then ends at 378, which is 35 + 363 less a margin of 20.
            const u32 width = renderer.drawString(value, false, 0, 0, 20, 0).first;
            renderer.drawRect(35, 175, 363, 1, 0xF555);
            renderer.drawRect(35, 247, 363, 1, 0xF555);
            renderer.drawString("label", false, 55, 220, 23, 0xFFFF);
            renderer.drawString(value, false, 378 - width, 220, 20, color);
        });
        return samePicture(paint([&](Renderer& renderer) { toggle.frame(&renderer); }), expected);
    };

    // Keys without A are refused and change nothing. A together with another key still counts as
    // A.
    EXPECT_FALSE(toggle.onClick(KEY_X | KEY_DRIGHT));
    EXPECT_TRUE(shows("off", 0xF666));
    EXPECT_TRUE(toggle.onClick(KEY_A | KEY_B));
    EXPECT_TRUE(shows("a long value", 0xFAC5));
    toggle.setState(false);
    EXPECT_TRUE(shows("off", 0xF666));
    // The listener heard the click but not `setState`, so a program can set the value without
    // being told about its own change.
    EXPECT_THAT(heard, ElementsAre(true));
}

TEST(HighlightTest, PulseAndShakeFollowTheirCurves) {
    using hud::gfx::Color;
    EXPECT_EQ(highlight::pulseColor(0).rgba, Color(5, 11, 13, 15).rgba);
    // The colour of phase 0 lies in the middle, a quarter turn forward is the darkest of the
    // three, and a quarter turn back the brightest.
    EXPECT_EQ(highlight::pulseColor(1.5707964F).rgba, Color(2, 8, 12, 15).rgba);
    EXPECT_EQ(highlight::pulseColor(-1.5707964F).rgba, Color(8, 15, 15, 15).rgba);

    std::vector<s32> distances;
    for (int t = 0; t < 100; t += 5)
        distances.push_back(highlight::shakeDistance(7, std::chrono::milliseconds(t)));
    // Twenty samples, 5 ms apart. The distance keeps coming back to 7 and does not pass it, while
    // the dips between go from 4 to 1 and then to 0.
    EXPECT_THAT(distances, ElementsAre(7, 6, 4, 6, 7, 7, 7, 2, 1, 3, 7, 7, 7, 2, 0, 1, 7, 7, 7, 3));
}

class HighlightPictureTest : public CanvasFixture {
protected:
    HighlightPictureTest() { element.setFocused(true); }

    /// Where the border is drawn, right after a shake towards `direction` if one is given.
    Rect border(std::optional<hud::FocusDirection> direction = {}) {
        // The shake is started inside the drawing, right before the frame, so that as little of it
        // as possible has passed when the border is drawn.
        picture = paint([&](Renderer& renderer) {
            if (direction)
                element.shakeHighlight(*direction);
            element.frame(&renderer);
        });
        // The inside of the highlight is opaque black, 0xF000. Ignoring the alpha leaves the
        // coloured pixels of the border, whose outer edges are the answer.
        return boundsOf(picture, [](u16 pixel) { return (pixel & 0x0FFF) != 0; });
    }

    std::string journal;
    Probe element{'e', journal};
    Frame picture;
};

TEST_F(HighlightPictureTest, BorderPartlyOutsideThePanelShowsTheRest) {
    element.setBoundaries(2, 1, 50, 30);
    // The border is 4 pixels wide. It would begin at -2 and -3, so it is cut at 0, and it ends at
    // 2 + 50 + 4 = 56 and 1 + 30 + 4 = 35.
    EXPECT_EQ(border(), (Rect{0, 0, 56, 35}));
    EXPECT_EQ(boundsOf(picture, [](u16 pixel) { return pixel == 0xF000; }), (Rect{2, 1, 50, 30}));
    // The cut sides are still there, in the same colour as the opposite corner.
    EXPECT_EQ(picture.at(20, 0), picture.at(55, 34));
    EXPECT_EQ(picture.at(0, 20), picture.at(55, 34));
}

TEST_F(HighlightPictureTest, BorderPulsesFromFrameToFrame) {
    element.setBoundaries(100, 100, 50, 30);
    // A third of a pulse: enough to change the colour, wherever in the pulse it begins.
    std::set<u16> colors;
    for (int frame = 0; frame < 21; ++frame) {
        const Rect drawn = border();
        colors.insert(picture.at(drawn.x, drawn.y));
    }
    EXPECT_GT(colors.size(), 1);
}

TEST_F(HighlightPictureTest, ShakeDisplacesTheBorderItsWayAndThenEnds) {
    element.setBoundaries(100, 100, 50, 30);
    // The element grown by the 4 pixels of the border on each side.
    const Rect atRest{96, 96, 58, 38};
    EXPECT_EQ(border(None), atRest);

    const struct {
        hud::FocusDirection direction;
        int x, y;
    } cases[] = {{Up, 0, -1}, {Down, 0, 1}, {Left, -1, 0}, {Right, 1, 0}};
    for (const auto& [direction, x, y] : cases) {
        // On a busy machine a whole shake can pass between its start and the drawing.
        Rect shaken = atRest;
        for (int attempt = 0; attempt < 50 && shaken == atRest; ++attempt)
            shaken = border(direction);

        // The shift is measured along the direction. For up, a border at y = 91 gives (91 - 96) *
        // -1 = 5, so a shift the wrong way would be negative and fail.
        const int distance = (shaken.x - 96) * x + (shaken.y - 96) * y;
        EXPECT_THAT(distance, testing::AllOf(testing::Ge(1), testing::Le(9)));
        // Built from the one distance, this also requires that the other axis and the size are
        // unchanged.
        EXPECT_EQ(shaken, (Rect{96 + distance * x, 96 + distance * y, 58, 38}));
    }

    // After the full duration no part of the last shake can be left.
    std::this_thread::sleep_for(highlight::kShakeDuration);
    EXPECT_EQ(border(), atRest);
}

} // namespace
