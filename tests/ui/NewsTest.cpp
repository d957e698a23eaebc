// What a screen reader player is told after each input, as the window shows
// it on its notification: where arrows appeared and where a ship was laid,
// every shot with the computer's answer, two sinkings in a row, the win, why
// Enter did nothing, and a new game. The news is checked on the squares it
// names and the facts it holds, not on its wording.
#include <QRegularExpression>
#include <QStringList>
#include <set>
#include <vector>

#include "HeardEvents.h"
#include "WindowTest.h"
#include "core/MessageLines.h"
#include "ui/NewsNotice.h"

namespace seawrangler::test {
namespace {

// The squares a news names, in turn: "A1 B1 A2".
std::string SquaresIn(const QString& news) {
    static const QRegularExpression square(QStringLiteral("\\b[A-J](?:10|[1-9])\\b"));
    QStringList names;
    for (const QRegularExpressionMatch& m : square.globalMatch(news)) names << m.captured();
    return names.join(u' ').toStdString();
}

QString Line(std::string_view message) { return QString::fromUtf8(message.data(), message.size()); }

class NewsTest : public WindowTest {
public:  // tables of cases drive it through functions
    void SetUp() override { Open(); }

    // The news the last input showed; empty when it showed none.
    QString LastNews() {
        const std::vector<QString> news = events_.News();
        const QString last = news.size() > shown_ ? news.back() : QString();
        shown_ = news.size();
        return last;
    }

    // kFleetA's ships in the order they sink, the computer missing meanwhile
    // on squares of open water of the test fleet.
    void FireByKeys(Coord target, Coord computerMiss) {
        random_.PushSquare(computerMiss);
        EnterAt(target);
    }

    HeardEvents events_;
    std::size_t shown_ = 0;
};

TEST_F(NewsTest, LayingAShipNamesTheArrowsThenTheShipsEnds) {
    const struct {
        const char* name;
        Coord enter;
        const char* squares;  // named by the news, in turn
    } steps[] = {
        {"the five's end on A1: arrows on B1 and A2", {1, 1}, "A1 B1 A2"},
        {"the arrow on B1: the ship from A1 to E1", {2, 1}, "A1 E1"},
        {"a square of that ship: the four fits nowhere", {3, 1}, "C1"},
        {"the four's end on J10: arrows on I10 and J9", {10, 10}, "J10 I10 J9"},
        {"a square that is no arrow moves the end; up, E2 touches the five", {5, 5},
         "E5 D5 F5 E6"},
        {"the arrow on E6: the ship from E5 to E8", {5, 6}, "E5 E8"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        EnterAt(step.enter);
        EXPECT_EQ(SquaresIn(LastNews()), step.squares);
    }
}

TEST_F(NewsTest, EveryShotTellsItsResultAndTheComputersAnswer) {
    LayTestFleetByKeys();
    EXPECT_EQ(SquaresIn(LastNews()), "A9 B9") << "the last ship, and the battle begins";
    FireByKeys({1, 1}, {10, 1});  // a miss
    EXPECT_EQ(SquaresIn(LastNews()), "A1 J1");
    FireByKeys({2, 2}, {10, 2});  // a hit
    EXPECT_EQ(SquaresIn(LastNews()), "B2 J2");
    random_.PushSquare({1, 1});  // the computer hits the test fleet's five on A1
    EnterAt({3, 2});
    EXPECT_EQ(SquaresIn(LastNews()), "C2 A1");
}

// Equal lines on the panel, one shot after the other: each shot tells its own.
TEST_F(NewsTest, TwoSinkingsInARowAreBothTold) {
    LayTestFleetByKeys();
    const Coord shots[] = {{1, 10}, {2, 10}, {10, 9}};
    for (int i = 0; i < 3; ++i) FireByKeys(shots[i], {10, i + 1});
    LastNews();
    FireByKeys({3, 10}, {10, 4});  // sinks the three on row 10
    const QString first = LastNews();
    FireByKeys({10, 10}, {10, 5});  // sinks the two in column J
    const QString second = LastNews();
    EXPECT_EQ(SquaresIn(first), "C10 J4");
    EXPECT_EQ(SquaresIn(second), "J10 J5");
    for (const QString& news : {first, second}) {
        EXPECT_TRUE(news.contains(Line(kPlayerSankShip))) << news.toStdString();
    }
}

class FinishedGameTest : public NewsTest {
public:
    // Every ship of kFleetA, the last shot winning; the computer misses on
    // column J and row 10 of the test fleet.
    void WinByKeys() {
        LayTestFleetByKeys();
        const Coord ships[] = {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {9, 3}, {9, 4}, {9, 5},
                               {9, 6}, {5, 6}, {5, 7}, {5, 8}, {1, 10}, {2, 10}, {3, 10},
                               {10, 9}, {10, 10}};
        const int answers = static_cast<int>(std::size(ships)) - 1;  // none to the winning shot
        for (int i = 0; i < answers; ++i) {
            FireByKeys(ships[i], i < kBoardSize ? Coord{10, i + 1} : Coord{i - 7, 10});
        }
        EnterAt(ships[answers]);
    }
};

TEST_F(FinishedGameTest, TheWinningShotTellsTheWinAndNoAnswer) {
    WinByKeys();
    ASSERT_FALSE(State().gameRunning);
    const QString win = LastNews();
    EXPECT_EQ(SquaresIn(win), "J10") << "no answer follows the win";
    EXPECT_TRUE(win.contains(Line(kPlayerWins))) << win.toStdString();
}

TEST_F(FinishedGameTest, EnterWhereItDoesNothingSaysWhy) {
    const struct {
        const char* name;
        void (*arrange)(FinishedGameTest&);
        const char* squares;  // named by the news
    } cases[] = {
        {"on the computer's board while the fleet is laid",
         [](FinishedGameTest& t) { t.PressKey(Qt::Key_Tab); }, ""},
        {"on your board once the fleet is laid",
         [](FinishedGameTest& t) {
             t.LayTestFleetByKeys();
             t.PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
         },
         ""},
        {"on a square fired at already",
         [](FinishedGameTest& t) {
             t.LayTestFleetByKeys();
             t.FireByKeys({1, 1}, {10, 1});
         },
         "A1"},
        {"after the game has ended: the key of New Game",
         [](FinishedGameTest& t) { t.WinByKeys(); }, "F2"},
    };
    std::set<QString> reasons;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        c.arrange(*this);
        LastNews();
        PressKey(Qt::Key_Return);
        const QString why = LastNews();
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(SquaresIn(why), c.squares);
        reasons.insert(why);
    }
    EXPECT_EQ(reasons.size(), std::size(cases)) << "each case has a reason of its own";
}

TEST_F(NewsTest, NewGameResetsBothCursorsAndTheNews) {
    LayTestFleetByKeys();
    FireByKeys({5, 5}, {10, 1});
    ASSERT_EQ(Window().picComputer()->CursorSquare(), (Coord{5, 5}));
    kFleetA.PushDraws(random_);
    random_.Push(kPlayerFirst);
    PressKey(Qt::Key_F2);
    EXPECT_EQ(Window().picUser()->CursorSquare(), (Coord{1, 1}));
    EXPECT_EQ(Window().picComputer()->CursorSquare(), (Coord{1, 1}));
    EXPECT_FALSE(Window().picComputer()->CursorShown());
    const QString news = LastNews();
    EXPECT_FALSE(news.isEmpty()) << "the new game is told";
    EXPECT_EQ(SquaresIn(news), "") << "nothing of the last game's shot";
}

// Keys in quick succession: nothing waits for a screen reader to read the
// last news before the next is shown.
TEST_F(NewsTest, ShotsInQuickSuccessionEachShowTheirOwnNews) {
    LayTestFleetByKeys();
    const std::size_t before = events_.News().size();
    // Along row 1 of kFleetA, all water, the computer answering down column J.
    for (int x = 1; x <= kBoardSize; ++x) {
        random_.PushSquare({10, x});
        if (x > 1) PressKey(Qt::Key_Right);
        PressKey(Qt::Key_Return);
    }
    const std::vector<QString> news = events_.News();
    ASSERT_EQ(news.size() - before, 10u);
    const char* const told[] = {"A1 J1", "B1 J2", "C1 J3", "D1 J4", "E1 J5",
                                "F1 J6", "G1 J7", "H1 J8", "I1 J9", "J1 J10"};
    for (int i = 0; i < kBoardSize; ++i) EXPECT_EQ(SquaresIn(news[before + i]), told[i]);
    // A screen reader that reads them only now still reads each as it was.
    const QList<NewsNotice*> notices = Window().Form()->findChildren<NewsNotice*>();
    ASSERT_GE(notices.size(), kBoardSize);
    for (int i = 0; i < kBoardSize; ++i) {
        NewsNotice* notice = notices[notices.size() - kBoardSize + i];
        const QString name = QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name);
        EXPECT_EQ(SquaresIn(name), told[i]);
    }
    // One that falls far behind throws events away: a notice is told by its
    // showing alone, and by its hiding when the next comes.
    for (const HeardEvents::Heard& event : events_.heard) {
        if (event.role != QAccessible::Notification) continue;
        EXPECT_TRUE(event.type == QAccessible::ObjectShow || event.type == QAccessible::ObjectHide)
            << "a notice sent event " << event.type << " for " << event.name.toStdString();
    }
}

}  // namespace
}  // namespace seawrangler::test
