// How the program reaches the converter-launch window without seeing the window layer.
#pragma once

// Makes the main window's converter command (15105) open the converter-launch window.
void InstallConverterCommand();
