// The floor under the game's start-up: a Qt Widgets program that makes the same scene context as
// the game and shows a plain 400 x 400 window, nothing more. bench/startup_bench.cpp times it
// from exec to its window's mapping, against the game.
#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "platform/scene_context.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (const Outcome made = createSceneContext(); !made.ok())
        std::fprintf(stderr, "tevrin_bare_window: %s\n", made.why().c_str());
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tevrin bare window"));
    window.setFixedSize(scenePixels, scenePixels);
    window.show();
    return application.exec();
}
