// Opening the engine-hosting dialog from a building window without knowing its window
// class: the dialog runs modally over the window's model and is gone when this returns.
#pragma once

class NBRepData;

// Modal, without a parent; the dialog's engine container is initialised from the model and
// destroyed with the dialog.
void RunEngineDialog(NBRepData& model);

// Makes the building windows' command 102 open the dialog over their model.
void InstallEngineDialogCommand();
