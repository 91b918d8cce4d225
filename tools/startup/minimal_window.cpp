// zandvonk-minimal-window: the yardstick for zandvonk-startup. A bare Qt
// Widgets window of the game's size with a menu bar and one picture, and
// nothing else, so the time to its window is what any Qt program of that
// shape pays before it is on screen.
//
//   DISPLAY=:1 build/zandvonk-startup --program build/zandvonk-minimal-window
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zandvonk"));
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Spel"));
    game->addAction(QStringLiteral("&Nieuw"))->setShortcut(QKeySequence(Qt::Key_F2));
    game->addAction(QStringLiteral("&Afsluiten"));
    window.menuBar()->addMenu(QStringLiteral("&Hulp"))->addAction(QStringLiteral("&Info"));
    // The game's window image, 589 x 433.
    QPixmap picture(589, 433);
    picture.fill(Qt::gray);
    auto* image = new QLabel(&window);
    image->setPixmap(picture);
    window.setCentralWidget(image);
    window.setFixedSize(window.sizeHint());
    window.show();
    return QApplication::exec();
}
