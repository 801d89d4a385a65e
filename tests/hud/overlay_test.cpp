// The input dispatch, the focus and the screen stack.
#include "fixture.hpp"

namespace {

using namespace hud::elm;
using hud::FocusDirection;
using testing::ElementsAre;
using testing::IsEmpty;

/// A row that notes what the focus does to it.
class Row final : public ListItem {
public:
    Row(CallLog& log, const std::string& name) : ListItem(name), m_log(log) {}

    // Neither this method nor the next calls the version of `ListItem`, so a row leaves its notes
    // and keeps no highlight.
    void setFocused(bool focused) override {
        m_log.note("row " + m_text + (focused ? " focused" : " left"));
    }

    void shakeHighlight(FocusDirection direction) override {
        // The names are picked by the numeric value of the direction, so their order has to match
        // that of the enumeration.
        constexpr const char* kNames[] = {"none", "up", "down", "left", "right"};
        m_log.note("row " + m_text + " shakes " + kNames[static_cast<int>(direction)]);
    }

private:
    CallLog& m_log;
};

class OverlayTest : public LoopFixture {
protected:
    OverlayTest() {
        // The UI is built when the loop asks for it, so a test can put another `createUI` in place
        // before `startOpen`.
        createUI = [this] {
            auto* list = new List(6);
            list->setClickListener([this](u64 keys) {
                // The click listeners can also be called without any key, and such calls are not
                // noted. Returning false passes the keys on to whoever comes next.
                if (keys != 0)
                    log.note("keys list");
                return false;
            });
            for (const char* name : {"a", "b"}) {
                auto* row = new Row(log, name);
                // `onRowClick` is looked up at the time of the click, so one assignment in a test
                // changes both rows.
                row->setClickListener([this](u64 keys) { return keys != 0 && onRowClick(keys); });
                list->addItem(row);
            }
            return list;
        };
    }

    /// What clicking `keys` adds to the log.
    Texts effectOf(u64 keys, const Texts& prefixes = {"row"}) {
        // Clearing first limits the answer to what this click causes. The focus given while
        // opening, for example, is not in it.
        log.clear();
        click(keys);
        return log.matching(prefixes);
    }

    static void push(const std::string& name) {
        overlay().changeTo(std::make_unique<Screen>(name, [] { return new ListItem("row"); }));
    }

    std::function<bool(u64)> onRowClick = [](u64) { return false; };
};

TEST_F(OverlayTest, DirectionsMoveTheFocusOrShakeIt) {
    constexpr u64 kRightStickDown = 0x800000;
    startOpen();
    EXPECT_THAT(log.matching({"row"}), ElementsAre("row a focused"));

    EXPECT_THAT(effectOf(kRightStickDown), ElementsAre("row a left", "row b focused"));
    // Down wins over left. Below the last row there is nothing, so the list answers with the same
    // row: it is left, focused again and then shaken.
    EXPECT_THAT(effectOf(KEY_DDOWN | KEY_DLEFT),
                ElementsAre("row b left", "row b focused", "row b shakes down"));
    // Left wins over right, and the last line shows that up wins over down.
    EXPECT_EQ(effectOf(KEY_DLEFT | KEY_DRIGHT).back(), "row b shakes left");
    EXPECT_EQ(effectOf(KEY_DRIGHT).back(), "row b shakes right");
    EXPECT_THAT(effectOf(KEY_DUP | KEY_DDOWN | KEY_B), ElementsAre("row b left", "row a focused"));
}

TEST_F(OverlayTest, KeysRiseUntilUsedAndTheScreenAlwaysSeesThem) {
    onRowClick = [](u64 keys) { return (keys & KEY_A) != 0; };
    onInput = [](const Input& input) { return (input.keysDown & KEY_X) != 0; };
    startOpen();
    const Texts all = {"keys", "row", "destroy"};
    // Nobody uses Y, so it goes from the row to the list and then to the screen, where it arrives
    // as 8.
    EXPECT_THAT(effectOf(KEY_Y, all), ElementsAre("keys list", "keys first 8"));
    // The row uses A, so the list hears nothing. The screen still sees both keys, 1 + 2 = 3, but
    // the B among them no longer closes it.
    EXPECT_THAT(effectOf(KEY_A | KEY_B, all), ElementsAre("keys first 3"));
    // The screen uses X, so the down key in the same press does not move the focus: no row is
    // noted. 32772 is 4 for X plus 32768 for down.
    EXPECT_THAT(effectOf(KEY_X | KEY_DDOWN, all), ElementsAre("keys list", "keys first 32772"));
}

TEST_F(OverlayTest, FocusedElementWithoutAParentShakes) {
    // The row is itself the root here. With no parent to ask for a neighbour, the shake comes at
    // once, without the focus being left and taken again.
    createUI = [this] { return new Row(log, "only"); };
    startOpen();
    EXPECT_THAT(effectOf(KEY_DUP), ElementsAre("row only shakes up"));
}

TEST_F(OverlayTest, ScreenWithoutElementsKnowsOnlyB) {
    createUI = [] { return nullptr; };
    startOpen();
    // With a null root these keys are dropped before they reach the screen, whereas the B below
    // still ends the process.
    click(KEY_A | KEY_DDOWN);
    program->press(KEY_B);
    awaitEnd();
    EXPECT_THAT(log.matching({"keys"}), IsEmpty());
}

TEST_F(OverlayTest, BReturnsToTheScreenBelowAndTheRestGoBottomFirst) {
    onRowClick = [](u64 keys) {
        if (keys & KEY_A)
            push("second");
        return false;
    };
    startOpen();
    click(KEY_DDOWN);
    // The click pushes a screen although the row returns false. The rest of that press is then
    // void: neither screen gets the keys, and the B does not pop the new screen.
    EXPECT_THAT(effectOf(KEY_A | KEY_B, {"keys first", "keys second", "destroy"}), IsEmpty());
    EXPECT_THAT(effectOf(KEY_B, {"destroy"}), ElementsAre("destroy second"));
    // The first screen has kept its focus on row b while it was covered, so up leads from b to a.
    EXPECT_THAT(effectOf(KEY_DUP), ElementsAre("row b left", "row a focused"));

    click(KEY_A);
    // The teardown is called by hand to read the log after it. The framework calls it again after
    // the test, so it must bear a second call.
    TearDown();
    EXPECT_THAT(log.matching({"destroy"}), ElementsAre("destroy first", "destroy second"));
}

TEST_F(OverlayTest, ClickMayReplaceOrPopItsOwnScreen) {
    const auto leavingRow = [](const std::function<void()>& afterwards) {
        auto* row = new ListItem("row");
        row->setClickListener([afterwards](u64 keys) {
            if (keys != 0) {
                // This pops the screen that owns the row and the running listener. `afterwards` is
                // still read from that listener on the next line, so the screen has to outlive the
                // click.
                overlay().goBack();
                afterwards();
            }
            return false;
        });
        auto* list = new List(1);
        list->addItem(row);
        return list;
    };
    onRowClick = [&](u64 keys) {
        if (keys == KEY_A)
            overlay().changeTo(std::make_unique<Screen>(
                "second", [&] { return leavingRow([] { push("third"); }); }));
        else
            overlay().goBack();
        return false;
    };
    startOpen();
    click(KEY_A);
    // The click pops the second screen and pushes the third in one go. The B in this press has
    // been spent on the row, so the third screen stays, and the next B removes it.
    EXPECT_THAT(effectOf(KEY_B, {"keys", "destroy"}), ElementsAre("destroy second"));
    click(KEY_B);

    log.clear();
    // On the first screen a key other than A calls `goBack` on the last screen left, which ends
    // the process. The list still gets the keys after that, but the screen does not, and the focus
    // stays where it is.
    program->press(KEY_DDOWN);
    awaitEnd();
    EXPECT_THAT(log.matching({"keys", "row", "destroy"}),
                ElementsAre("keys list", "destroy first"));
}

TEST_F(OverlayTest, FocusIsLostToANullAnswerAndForgottenSilently) {
    Screen screen("alone", nullptr);
    Row row(log, "a");
    List empty(1);

    screen.requestFocus(&row, FocusDirection::None);
    // Removing an element that does not have the focus changes nothing.
    screen.removeFocus(&empty);
    EXPECT_EQ(screen.getFocusedElement(), &row);
    // The focus is dropped without a call to the row, as the element may be about to go away.
    // Hence the single `left` in the log.
    screen.removeFocus(&row);
    EXPECT_EQ(screen.getFocusedElement(), nullptr);

    screen.requestFocus(&row, FocusDirection::None);
    // An empty list has no element to offer and answers null. The row is then told that it is
    // left, and nothing has the focus.
    screen.requestFocus(&empty, FocusDirection::Down);
    EXPECT_EQ(screen.getFocusedElement(), nullptr);
    screen.requestFocus(nullptr, FocusDirection::Up);
    EXPECT_THAT(log.matching({"row"}), ElementsAre("row a focused", "row a focused", "row a left"));
}

} // namespace
