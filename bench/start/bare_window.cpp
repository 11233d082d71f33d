// What the banner is measured against: a bare Qt Widgets window of the banner's size, with a menu bar and a
// picture, doing nothing else before it shows.
// Usage: bench-bare-window PICTURE
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    for (const char* menu : {"File", "Speech", "Settings", "Credits", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item"));
    auto* picture = new QLabel(&window);
    picture->setPixmap(QPixmap(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString()));
    picture->setAutoFillBackground(true);
    QPalette black = picture->palette();
    black.setColor(QPalette::Window, Qt::black);
    picture->setPalette(black);
    window.setCentralWidget(picture);
    window.resize(picture->pixmap().size() + QSize(0, window.menuBar()->sizeHint().height()));
    window.show();
    return app.exec();
}
