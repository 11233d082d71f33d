#pragma once

#include <functional>

class QWidget;

// Runs `then` once, after the shown window's first picture is on the screen, so that what the first picture
// does not need waits until the user sees the window.
void afterFirstPaint(QWidget* window, std::function<void()> then);
