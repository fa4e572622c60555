#pragma once
// The size of the screen the windows are laid out for.

#include <QSize>

QSize ScreenSize();
