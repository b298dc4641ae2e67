// The libraries a building carries in the modeller: energies with their kWh
// price and CO2 factor, metabolisms, clothing, room classes that combine them,
// and a group of phase-change materials. Each is created whole, once.
#pragma once

#include "base/NArrays.h"
#include "base/NString.h"

class NBRepData;
class NGrafData;

// One library entry: a variable of the kind filed under the handle, first
// named after the kind's label, then given its name and its values (entity
// numbers when numbers is set, otherwise real values). Its number, -1 when the
// model refused it.
int AddLibraryEntry(NBRepData& model, int kind, int handle, const NString& flagText, const NString& name,
                    const NStringArray& values, bool numbers);

// Gives an entry its values (as AddLibraryEntry) and rewrites its rows.
void SetEntryValues(NBRepData& model, NGrafData& entry, const NStringArray& values, bool numbers);
// Entity numbers as the texts of an entry's values.
NStringArray NumberTexts(const NArray<int>& numbers);

// The groups' existence tests come first: a model that has a library's group
// keeps that library as it is. The results are false.
bool AddDefaultEnergies(NBRepData& model);
bool AddDefaultComfortTables(NBRepData& model);
bool AddDefaultPhaseChangeMaterials(NBRepData& model);

// The entry creators give the new entry's number.
int AddEnergy(NBRepData& model, const NString& name, const NString& price, const NString& co2Factor);
// Slot 1 receives the price variable, slot 0 the CO2-factor variable, each
// only when it holds -1.
void AddEnergyVariables(NBRepData& model, NArray<int>& slots, const NString& name, const NString& price,
                        const NString& co2Factor);
int AddMetabolism(NBRepData& model, const NString& name, const NString& value);
// With a value, the twelve months hold it; without, the twelve monthly texts.
int AddClothing(NBRepData& model, const NString& name, const NString* value, const NStringArray& monthly);
int AddMonthlyClothing(NBRepData& model, const NString& name, const NStringArray& monthly);
// The entity numbers of two metabolisms and two clothing entries.
int AddRoomClass(NBRepData& model, const NString& name, const int& metabolism1, const int& metabolism2,
                 const int& clothing1, const int& clothing2);
