// The window's controls where the layout puts them, its menu, its fonts, and
// the handlers, each passing its event on to the rules or the drawing layer.
#include "ui/Main.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <tuple>
#include <utility>

#include "BuiltInAssets.h"
#include "core/MessageLines.h"
#include "render/BoardGeometry.h"
#include "render/ImageHolders.h"
#include "render/SchemeColors.h"
#include "open/ShellOpen.h"
#include "ui/Narration.h"
#include "ui/PointerFeedback.h"
#include "ui/WindowFonts.h"

namespace seawrangler {
namespace {

const QString kCaption = QStringLiteral("Seawrangler");
constexpr QSize kClientSize(698, 389);

// Where each control lies in the client area, and its size.
constexpr QRect kLblPositionU(34, 8, 129, 17);
constexpr QRect kLblPositionC(370, 8, 129, 17);
constexpr QRect kPicUser(38, 25, kBoardPixels, kBoardPixels);
constexpr QRect kPicComputer(373, 25, kBoardPixels, kBoardPixels);
constexpr QRect kPicUserMessages(38, 305, kMessagesWidth, kMessagesHeight);
constexpr QRect kLabel2(264, 368, 121, 17);
constexpr QRect kLblVostramere(384, 368, 169, 17);
constexpr QRect kLabel1(544, 368, 145, 17);
constexpr int kMessageRows = std::tuple_size_v<MessageLines>;

const QString kLabel2Text = QStringLiteral("Copyright © 2026");
const QString kLinkText = QStringLiteral("Vostramere Corporation.");
const QString kLabel1Text = QStringLiteral("Versie 1.0");

const QColor kLabelText(0, 255, 0);
const QColor kLinkNormal(0, 255, 0);
const QColor kLinkHighlight(0, 0, 255);

// What a screen reader calls the boards and the panel, and what it says each
// label is about; a label's name is its caption.
const QString kUserBoardName = QStringLiteral("Uw bord");
const QString kComputerBoardName = QStringLiteral("Bord van de computer");
const QString kMessagesName = QStringLiteral("Berichten");
const QString kUserPositionAbout = QStringLiteral("Positie op uw bord");
const QString kComputerPositionAbout = QStringLiteral("Positie op het bord van de computer");
const QString kCopyrightAbout = QStringLiteral("Copyright");
const QString kLinkAbout = QStringLiteral("Website van de maker");
const QString kVersionAbout = QStringLiteral("Versie");

const QString kNoBrowserTitle = QStringLiteral("FOUT");
const QString kNoBrowserText = QStringLiteral("Er is geen browser geïnstalleerd op uw systeem!");

template <typename LabelClass = Label>
LabelClass* NewLabel(const QString& name, const QString& caption, const QString& about,
                     QRect geometry, QWidget* parent) {
    auto* label = new LabelClass(caption, parent);
    label->setObjectName(name);
    label->setAccessibleDescription(about);
    label->setGeometry(geometry);
    label->SetForeColor(kLabelText);
    return label;
}

template <typename Box>
Box* Named(Box* box, const QString& name, const QString& accessibleName, QRect geometry) {
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setGeometry(geometry);
    return box;
}

// Holds the client area at its size in the middle of the window, which grows
// larger only where the compositor makes it so (see SizeLock).
QWidget* NewCentringArea(QWidget* clientArea) {
    auto* area = new QWidget;
    area->setAutoFillBackground(true);
    area->setBackgroundRole(kWorkAreaRole);
    auto* layout = new QGridLayout(area);
    layout->setContentsMargins(QMargins());
    layout->addWidget(clientArea, 0, 0, Qt::AlignCenter);
    return area;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : kIconSizes) icon.addFile(BuiltInIconPath(size), QSize(size, size));
    return icon;
}

// Every caption a position label can show.
QStringList PositionCaptions() {
    QStringList captions{kBarePositionCaption};
    for (int x = 1; x <= kBoardSize; ++x) {
        for (int y = 1; y <= kBoardSize; ++y) captions << PositionCaption({x, y});
    }
    return captions;
}

// Every message, as the panel stores it: followed by two spaces.
QStringList PanelMessages() {
    QStringList lines;
    for (const std::string_view message :
         {kGameStarted, kPlayerSankShip, kPlayerWins, kComputerSankShip, kComputerWins}) {
        lines << QString::fromUtf8(message.data(), message.size()) + QStringLiteral("  ");
    }
    return lines;
}

}  // namespace

Main::Main(RandomSource& random, PlaySoundFunction playSound, PauseFunction pause)
    : display_(LoadImageHolders(), std::move(playSound), std::move(pause)),
      game_(random, display_),
      form_(new FormArea(this)),
      lblPositionU_(NewLabel("lblPositionU", kBarePositionCaption, kUserPositionAbout,
                             kLblPositionU, form_)),
      lblPositionC_(NewLabel("lblPositionC", kBarePositionCaption, kComputerPositionAbout,
                             kLblPositionC, form_)),
      picUser_(Named(new BoardBox(display_.Shown(BoardSide::User), form_), "picUser",
                     kUserBoardName, kPicUser)),
      picComputer_(Named(new BoardBox(display_.Shown(BoardSide::Computer), form_), "picComputer",
                         kComputerBoardName, kPicComputer)),
      picUserMessages_(Named(new MessagePanelBox(display_.picUserMessages(), form_),
                             "picUserMessages", kMessagesName, kPicUserMessages)),
      label2_(NewLabel("Label2", kLabel2Text, kCopyrightAbout, kLabel2, form_)),
      lblVostramere_(NewLabel<LinkLabel>("lblVostramere", kLinkText, kLinkAbout, kLblVostramere,
                                         form_)),
      label1_(NewLabel("Label1", kLabel1Text, kVersionAbout, kLabel1, form_)),
      placement_(game_, display_, *lblPositionU_),
      aiming_(game_.State(), display_, *lblPositionC_),
      sizeLock_(*this),
      scaleFollower_(*this) {
    setWindowTitle(kCaption);
    setWindowIcon(ProgramIcon());
    form_->setFixedSize(kClientSize);
    setCentralWidget(NewCentringArea(form_));

    picUserMessages_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    label1_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    BuildMenu();
    ChooseFonts();
    ChooseKeys();
    ConnectHandlers();
    Form_Load();
}

QString Main::makerWebAddress() { return QStringLiteral(SEAWRANGLER_MAKER_WEB_ADDRESS); }

void Main::BuildMenu() {
    QMenu* mnuGame = menuBar()->addMenu(QStringLiteral("&Game"));
    mnuGame->setObjectName("mnuGame");
    mnuNewGame_ = mnuGame->addAction(QStringLiteral("&New Game"));
    mnuNewGame_->setObjectName("mnuNewGame");
    mnuNewGame_->setShortcut(Qt::Key_F2);
    mnuGame->addSeparator()->setObjectName("mnuStreep1");
    mnuQuit_ = mnuGame->addAction(QStringLiteral("&Quit"));
    mnuQuit_->setObjectName("mnuQuit");
    // The desktop's own keys for Quit; Ctrl+Q where it has none.
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty()) quitKeys << QKeySequence(Qt::CTRL | Qt::Key_Q);
    mnuQuit_->setShortcuts(quitKeys);
}

// Tab and Shift+Tab go round the two boards and the link; F10 opens the menu.
void Main::ChooseKeys() {
    setTabOrder(picUser_, picComputer_);
    setTabOrder(picComputer_, lblVostramere_);
    QMenu* mnuGame = menuBar()->findChild<QMenu*>("mnuGame");
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this,
            [this, mnuGame] { menuBar()->setActiveAction(mnuGame->menuAction()); });
}

// The boards, the panel and the position labels keep the desktop's font, and
// the notices take a bold sans; each only as large as its text lets it be.
void Main::ChooseFonts() {
    const QFont positionFont = LargestFittingFont(font(), PositionCaptions(), kLblPositionU.size());
    lblPositionU_->setFont(positionFont);
    lblPositionC_->setFont(positionFont);

    // Any message may fill all three lines of the panel.
    Picture& panel = display_.picUserMessages();
    panel.SetFont(LargestFittingFont(panel.Font(), PanelMessages(),
                                     picUserMessages_->contentsRect().size(), kMessageRows));

    const QFont notice = NoticeFont();
    for (Label* label : {label2_, static_cast<Label*>(lblVostramere_), label1_}) {
        label->setFont(LargestFittingFont(notice, {label->text()}, label->size()));
    }
}

void Main::ConnectHandlers() {
    connect(form_, &FormArea::MouseMove, this, &Main::Form_MouseMove);
    connect(picUser_, &PictureBox::MouseDown, this, &Main::picUser_MouseDown);
    connect(picUser_, &PictureBox::MouseMove, this, &Main::picUser_MouseMove);
    connect(picUser_, &PictureBox::MouseUp, this, &Main::picUser_MouseUp);
    connect(picUser_, &PictureBox::Click, this, &Main::picUser_Click);
    connect(picComputer_, &PictureBox::MouseDown, this, &Main::picComputer_MouseDown);
    connect(picComputer_, &PictureBox::MouseMove, this, &Main::picComputer_MouseMove);
    connect(picComputer_, &PictureBox::MouseUp, this, &Main::picComputer_MouseUp);
    connect(picComputer_, &PictureBox::Click, this, &Main::picComputer_Click);
    connect(picUserMessages_, &PictureBox::MouseMove, this, &Main::picUserMessages_MouseMove);
    // The panel's picture shows the game's lines as it is refreshed.
    connect(picUserMessages_, &PictureBox::Refreshed, this,
            [this] { picUserMessages_->ShowLines(State().messageLines); });
    connect(label1_, &Label::MouseMove, this, &Main::Label1_MouseMove);
    connect(label2_, &Label::MouseMove, this, &Main::Label2_MouseMove);
    connect(lblVostramere_, &Label::MouseMove, this, &Main::lblVostramere_MouseMove);
    connect(lblVostramere_, &Label::Click, this, &Main::lblVostramere_Click);
    connect(mnuNewGame_, &QAction::triggered, this, &Main::mnuNewGame_Click);
    connect(mnuQuit_, &QAction::triggered, this, &Main::mnuQuit_Click);
    accessibility_.Watch(*picUser_);
    accessibility_.Watch(*picComputer_);
    accessibility_.Watch(*picUserMessages_);
    accessibility_.TellNewsIn(*form_);
}

void Main::StartNewGame() {
    game_.NewGame();
    placement_.ForgetAnchor();
    picComputer_->ResetCursor();
    picUser_->TakeFocusAtStart(picUser_->CursorShown());
    picUser_->Tell(NewsOfNewGame(State().placingLength));
}

// The random source was seeded from the clock by the window's creator.
void Main::Form_Load() { StartNewGame(); }

void Main::Form_MouseMove() {
    lblPositionC_->SetCaption(kBarePositionCaption);
    lblPositionU_->SetCaption(kBarePositionCaption);
    lblVostramere_->SetForeColor(kLinkNormal);
}

void Main::picUser_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    placement_.MouseDown(x, y);
}

void Main::picUser_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) {
    lblVostramere_->SetForeColor(kLinkNormal);
    placement_.MouseMove(x, y);
}

void Main::picUser_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    placement_.MouseUp();
}

// With the fifth ship laid the battle begins on the computer's board, where
// the keys go on if they laid the fleet.
void Main::picUser_Click() {
    const PlacementClick click = placement_.Click();
    if (click.laid.battleBegan) picComputer_->TakeFocusAtStart(picUser_->CursorShown());
    picUser_->Tell(NewsOfPlacement(click, State().placingLength));
}

void Main::picComputer_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    aiming_.MouseDown(x, y);
}

void Main::picComputer_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) {
    lblVostramere_->SetForeColor(kLinkNormal);
    aiming_.MouseMove(x, y);
}

void Main::picComputer_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    aiming_.MouseUp();
}

// The whole shot, the explosion and the computer's answer included, runs
// inside this one click.
void Main::picComputer_Click() {
    picComputer_->Tell(NewsOfFiring(game_.FireAtComputer(aiming_.Target())));
}

void Main::picUserMessages_MouseMove() { Form_MouseMove(); }

void Main::Label1_MouseMove() { lblVostramere_->SetForeColor(kLinkNormal); }

void Main::Label2_MouseMove() { lblVostramere_->SetForeColor(kLinkNormal); }

void Main::lblVostramere_MouseMove() { lblVostramere_->SetForeColor(kLinkHighlight); }

// An opener that has started may still fail when it ends, long after the
// click; that failure gets the box then.
void Main::lblVostramere_Click() {
    const int result =
        ShellOpen(makerWebAddress(), kShowNormal, this, [this] { ShowNoBrowserBox(); });
    if (result < kShellOpenFailureLimit) ShowNoBrowserBox();
}

// Every failure gets the same box, whatever its cause.
void Main::ShowNoBrowserBox() { QMessageBox::warning(this, kNoBrowserTitle, kNoBrowserText); }

void Main::mnuNewGame_Click() { StartNewGame(); }

// A close that comes while a picture is being presented, as a Wayland
// compositor's may in the middle of an explosion, would take the window away
// from under the drawing; it is carried out once the drawing handler is done.
void Main::closeEvent(QCloseEvent* event) {
    if (!PictureBox::IsPresenting()) return QMainWindow::closeEvent(event);
    event->ignore();
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// Nothing is asked and nothing is saved; with its one window closed the
// program ends.
void Main::mnuQuit_Click() { close(); }

}  // namespace seawrangler
