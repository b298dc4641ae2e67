// How the program reaches the building window without seeing the window layer.
#pragma once

// Makes the main window's building commands (new building, converted file) open building
// windows.
void InstallBuildingWindowCommand();
