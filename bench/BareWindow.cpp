// seawrangler-bare-window: the toolkit's floor for the window benchmarks, a
// bare Qt window of the game window's size with the same menu bar and
// nothing else: no pictures, no fonts chosen, no images loaded.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

namespace {

constexpr QSize kClientSize(698, 389);  // the game window's, below its menu bar

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&New Game"))->setShortcut(Qt::Key_F2);
    game->addSeparator();
    QObject::connect(game->addAction(QStringLiteral("&Quit")), &QAction::triggered, &window,
                     &QWidget::close);
    auto* area = new QWidget;
    area->setFixedSize(kClientSize);
    window.setCentralWidget(area);
    window.show();
    return app.exec();
}
