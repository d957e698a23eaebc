// The game's one window: two boards, their position labels, the message
// panel, the maker's notices and link, and the Game menu. Each handler hands
// its event to the rules and the drawing layer; the window holds the game.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QString>

#include "core/GameState.h"
#include "core/RandomSource.h"
#include "game/Game.h"
#include "render/Explosion.h"
#include "render/PictureDisplay.h"
#include "ui/Aiming.h"
#include "ui/BoardBox.h"
#include "ui/FleetPlacement.h"
#include "ui/FormArea.h"
#include "ui/Label.h"
#include "ui/LinkLabel.h"
#include "ui/MessagePanelBox.h"
#include "ui/OutputScaleFollower.h"
#include "ui/SizeLock.h"
#include "ui/accessibility/WindowAccessibility.h"

namespace seawrangler {

class Main : public QMainWindow {
    Q_OBJECT

public:
    // random arrives seeded, once, from the clock; playSound starts the
    // explosion's sound and pause holds the thread between its frames, so a
    // test can script every draw and skip the pauses. The window opens
    // straight into the first game.
    Main(RandomSource& random, PlaySoundFunction playSound, PauseFunction pause = SleepThread);

    // The link's address, set when the program is built.
    static QString makerWebAddress();

    void Form_Load();
    void Form_MouseMove();

    void picUser_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void picUser_MouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, int x, int y);
    void picUser_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void picUser_Click();

    void picComputer_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void picComputer_MouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, int x, int y);
    void picComputer_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void picComputer_Click();

    void picUserMessages_MouseMove();
    void Label1_MouseMove();
    void Label2_MouseMove();
    void lblVostramere_MouseMove();
    void lblVostramere_Click();

    void mnuNewGame_Click();
    void mnuQuit_Click();

    // What tests and benchmarks look at and drive.
    const GameState& State() const { return game_.State(); }
    const FleetPlacement& Placement() const { return placement_; }
    const Aiming& Aim() const { return aiming_; }
    PictureDisplay& Display() { return display_; }
    FormArea* Form() const { return form_; }
    BoardBox* picUser() const { return picUser_; }
    BoardBox* picComputer() const { return picComputer_; }
    MessagePanelBox* picUserMessages() const { return picUserMessages_; }
    Label* lblPositionU() const { return lblPositionU_; }
    Label* lblPositionC() const { return lblPositionC_; }
    Label* Label1() const { return label1_; }
    Label* Label2() const { return label2_; }
    Label* lblVostramere() const { return lblVostramere_; }
    QAction* mnuNewGame() const { return mnuNewGame_; }
    QAction* mnuQuit() const { return mnuQuit_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void ChooseFonts();
    void ConnectHandlers();
    void ShowNoBrowserBox();
    void ChooseKeys();
    // Starts over: the first ship's anchor is yet to be chosen, and the game
    // starts on the player's board, both boards' cursors on A1.
    void StartNewGame();

    WindowAccessibility accessibility_;  // before the controls
    PictureDisplay display_;
    Game game_;

    // The controls belong to the window, which deletes them.
    FormArea* form_;
    Label* lblPositionU_;
    Label* lblPositionC_;
    BoardBox* picUser_;
    BoardBox* picComputer_;
    MessagePanelBox* picUserMessages_;
    Label* label2_;
    LinkLabel* lblVostramere_;
    Label* label1_;
    QAction* mnuNewGame_ = nullptr;
    QAction* mnuQuit_ = nullptr;

    FleetPlacement placement_;
    Aiming aiming_;
    SizeLock sizeLock_;
    OutputScaleFollower scaleFollower_;
};

}  // namespace seawrangler
