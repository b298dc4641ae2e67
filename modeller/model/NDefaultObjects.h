// The default objects of a building in the modeller: ten set points, the
// weather quantities with the wind, the solar protections with their blind
// slats; and the hook through which a model takes all the modeller's defaults
// (these and the libraries) when it is made new or read.
#pragma once

#include "base/NArrays.h"
#include "base/NString.h"
#include "model/NBRepData.h"

// The model adds the modeller's defaults from now on, at every new building
// and every read.
void InstallModellerDefaults(NBRepData& model);
// The hook: at each step of a new building or a read, the modeller's part.
void AddModellerDefaults(NBRepData& model, NDefaultsStep step);

// Fills each empty default reference: with the variable of handle 73 of its
// kind and name that a file brought ("Weather Default Activity" for the
// default activity), else with a new variable. Filled references stay.
void AddDefaultSetPoints(NBRepData& model);
// The wind quantities when the model has none and, unless windOnly, the seven
// standard quantities (no test precedes them). The result is false.
bool AddDefaultWeatherVariables(NBRepData& model, bool windOnly);
// The equipment group with eight protections, or the missing slat variables
// of the protections of an existing group. The result is false.
bool AddDefaultSolarProtections(NBRepData& model);
// One protection with its slat variables; its number, -1 when refused.
int AddSolarProtection(NBRepData& model, const NString& name);
// Slots 0 and 1 holding -1 become 0; slots 6, 7, 9 and 8 holding -1 receive
// new slat variables, in that order. The array has ten slots at least.
void AddBlindSlatVariables(NBRepData& model, NArray<int>& slots, const NString& protectionName);
