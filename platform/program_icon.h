#pragma once
// The program's icon for its windows: pictures of resources/mainicon.svg at the sizes a desktop asks for,
// drawn beforehand (`make icons` draws them again after the SVG changes), so a window shows its icon
// without parsing and drawing the SVG at every start.

#include <QIcon>
#include <QImage>

#include <array>

inline constexpr std::array<int, 7> kProgramIconSizes = {16, 24, 32, 48, 64, 128, 256};

// One icon for every window: its pictures are read once.
const QIcon& ProgramIcon();

// The SVG drawn at `size` × `size`, as the pictures were drawn.
QImage DrawProgramIcon(int size);
