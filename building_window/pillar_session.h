#pragma once
// A building's pillar in today's windows: opened in the data window as a project, and returned to the
// building window when saved there.

#include <cstddef>

class BuildingWindow;
class TFormDados;

// Shows pillar `index` of the building in `data` (its save prompt first); its "Salvar" then returns
// the pillar to `building`, found again by its name.
void OpenPillarInDataWindow(BuildingWindow& building, TFormDados& data, std::size_t index);
