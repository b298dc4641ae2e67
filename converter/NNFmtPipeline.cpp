// The neutral-format conversion driver: reads an NFMT file in passes (a pass
// file "tmp_" + name when the SKELETON step appended lines), filters the
// geometry lines for ".dvx" outputs, runs the steps from command lines to
// orders, executes them into a building model and prints the report.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/NConsole.h"
#include "base/NFileName.h"
#include "converter/NNFmtData.h"
#include "model/NDvxFile.h"
#include "model/NKeywords.h"
#include "platform/NPlatform.h"

namespace {

constexpr int kReadAgain = 18257;
// SKELETON expansion ends after a few passes; a file that keeps asking is refused.
constexpr int kMaxPasses = 16;

std::string_view View(const NString& text) {
    return std::string_view(text.GetText(), static_cast<size_t>(text.GetLength() > 0 ? text.GetLength() : 0));
}

const char kInputEnglish[] = "Input  file";
const char kInputFrench[] =
    "Fichier entr\xE9"
    "e";
const char kOutputEnglish[] = "Output file";
const char kOutputFrench[] = "Fichier sortie";
const char kTooManyPassesEnglish[] = "Too many passes (more than 16) for ";
const char kTooManyPassesFrench[] = "Trop de passes (plus de 16) pour ";
const char kPassFileEnglish[] = "Unable to write the file ";
const char kPassFileFrench[] =
    "Impossible d'\xE9"
    "crire le fichier ";

// "Step 2/7", with the pass number from the second pass on.
NString StepText(const char* step, int pass) {
    NString text(step);
    if (pass > 1) text = text + " (" + NString(pass) + ")";
    return text + "\n";
}

void PrintTiming(const char* label, int64_t milliseconds) {
    char line[96];
    std::snprintf(line, sizeof line, "\nConvertNeutralToDORVEXFormat %s : %.2f s\n", label,
                  static_cast<double>(milliseconds) * 0.001);
    PrintConsoleRaw(line);
}

struct NClassFilter {
    const NString* keywordClass;
    bool removeReferences;
};

// Geometry that a ".dvx" output cannot hold, in the order it is removed.
const NClassFilter kDvxFilters[] = {
    {&NS_VERTEX, false},      {&NS_VECTOR, false},      {&NS_POLYGON, true},      {&NS_LINE, true},
    {&NS_POLYLINE, true},     {&NS_UFLOOR_TYPE, false}, {&NS_IFLOOR_TYPE, false}, {&NS_LFLOOR_TYPE, false},
    {&NS_EWALL_TYPE, false},  {&NS_IWALL_TYPE, false},  {&NS_WINDOW_TYPE, false}, {&NS_DOOR_TYPE, false},
    {&NS_TRANSLATION, false},
};

bool HoldsSkeleton(const NNFmtData& data) {
    for (int row = 0; row < data.GetCommandCount(); ++row)
        if (data.GetCommandInfo(row).keywordClass.IsEqual(NS_SKELETON)) return true;
    return false;
}

bool IsListOpen(char c) {
    return c == '(' || c == ';';
}

bool IsListClose(char c) {
    return c == ';' || c == ')';
}

// Removes, from position `from` on, every occurrence of the name that stands as a
// whole argument, with one adjacent ';'. A name that is a list's only argument
// stays. True when the text changed.
bool RemoveArgumentName(std::string& text, size_t from, std::string_view name) {
    bool changed = false;
    size_t position = from;
    while ((position = text.find(name.data(), position, name.size())) != std::string::npos) {
        const size_t end = position + name.size();
        const bool whole = position > 0 && IsListOpen(text[position - 1]) && end < text.size() &&
                           IsListClose(text[end]) && !(text[position - 1] == '(' && text[end] == ')');
        if (!whole) {
            position = end;
            continue;
        }
        if (text[position - 1] == ';') {
            text.erase(position - 1, end - position + 1);
        } else {
            text.erase(position, end - position + 1);
        }
        changed = true;
        // A removal changes the neighbours of what is left: look again from the start.
        position = from;
    }
    return changed;
}

// Names of removed lines, numbered in the order the lines were removed: a line
// loses them in that order, which decides what a list left with one name keeps.
using NRemovedNames = std::unordered_map<std::string, int>;

// The arguments of the text's value part that name a removed line, first removed first.
std::vector<std::pair<int, std::string>> FindRemovedArguments(const std::string& text, size_t from,
                                                              const NRemovedNames& names) {
    std::vector<std::pair<int, std::string>> found;
    size_t start = std::string::npos;
    for (size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '(' && c != ';' && c != ')') continue;
        if (start != std::string::npos && IsListClose(c)) {
            auto name = names.find(text.substr(start, i - start));
            if (name != names.end()) found.emplace_back(name->second, name->first);
        }
        start = IsListOpen(c) ? i + 1 : std::string::npos;
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace

NNFmtData::NSkeletonStep NNFmtData::s_skeletonStep = nullptr;

int NNFmtData::ConvertNeutralToDORVEXFormat(const NString& input, const NString& output) {
    const bool french = GetFrenchFlag() != 0;
    PrintTitle(NString("Neutral format to Dorvex converter, version ") + kDvxVersionText);
    PrintText(NString(french ? kInputFrench : kInputEnglish) + " = " + input + "\n");
    PrintText(NString(french ? kOutputFrench : kOutputEnglish) + " = " + output + "\n" + "\n");
    PrintText(NString("Step 1/7\n"));

    // The class filter needs the exact lower-case extension; "DVX" and "mrv" keep every line.
    const bool filterGeometry = NFileName(output).GetExtension().IsEqualText("dvx");
    NString current = input;
    NString message;
    int code = kReadAgain;
    for (int pass = 1;; ++pass) {
        RemoveAllCommands();
        RemoveAllEntities();
        RemoveAllOrders();
        message.Clear();

        if (ReadNFMTFile(GetFrenchFlag(), current, EditCommandTable(), code, message) != 0) {
            AddError(code, message);
            break;
        }
        // Skeleton lines still need the geometry the filter would take away.
        if (filterGeometry && !HoldsSkeleton(*this))
            for (const NClassFilter& filter : kDvxFilters)
                RemoveCommandsOfClass(*filter.keywordClass, filter.removeReferences);

        PrintText(StepText("Step 2/7", pass));
        const int64_t started = platform::MonotonicMilliseconds();
        code = ProcessCommands(pass, code, message);
        if (code == kReadAgain) {
            if (pass == kMaxPasses) {
                AddError(code, NString(french ? kTooManyPassesFrench : kTooManyPassesEnglish) + input);
                break;
            }
            NFileName next(current);
            next.SetName(NString("tmp_") + next.GetName());
            current = next.GetFullPath();
            // A pass file that cannot be written is that failure, not a missing file at the next read.
            const int written = m_commands.WriteDataToFile(current);
            if (written != 0) {
                code = written;
                AddError(code, NString(french ? kPassFileFrench : kPassFileEnglish) + current);
                break;
            }
            continue;
        }
        if (code != 0) {
            AddError(code, message);
            break;
        }
        PrintTiming("A", platform::MonotonicMilliseconds() - started);
        const int64_t executed = platform::MonotonicMilliseconds();
        code = ExecuteDORVEXCommands(output);
        if (code != 0) break;
        PrintTiming("C", platform::MonotonicMilliseconds() - executed);
        PrintText(NString("Step 7/9\n"));
        break;
    }
    PrintReport();
    return code;
}

int NNFmtData::ProcessCommands(int pass, int& code, NString& message) {
    PrintText(StepText("Step 3/7", pass));
    if (GetEntityCount() > 0) RemoveAllEntities();
    if (GetOrderCount() > 0) RemoveAllOrders();
    PrintText(StepText("Step 4/7", pass));

    code = CreateEntityList();
    if (code != 0) return code;

    bool expanded = false;
    if (s_skeletonStep)
        s_skeletonStep(*this, expanded, code, message);
    else
        ProcessSkeletons(expanded, code, message);
    if (code != 0) return code;
    if (expanded) return code = kReadAgain;

    PrintText(NString("Step 5/7\n"));
    code = CreateObjects();
    if (code != 0) return code;

    PrintText(NString("Step 6/7\n"));
    RemoveAllEntities();
    return code = 0;
}

void NNFmtData::RemoveCommandsOfClass(const NString& keywordClass, bool removeReferences) {
    // Most classes are absent: answer from the parsed rows without touching the table.
    bool present = false;
    for (int row = 0; row < GetCommandCount() && !present; ++row)
        present = m_commands.GetCellCount(row) < 1 || GetCommandInfo(row).keywordClass.IsEqual(keywordClass);
    if (!present) return;

    NTableFile& table = EditCommandTable();
    NRemovedNames removed;
    const int rows = table.GetRowCount();
    int kept = 0;
    for (int row = 0; row < rows; ++row) {
        if (table.GetCellCount(row) < 1) continue;
        NString text = table.GetCellText(row, 0);
        if (removeReferences && !removed.empty()) {
            std::string edited(View(text));
            const size_t equal = edited.find('=');
            const size_t from = equal == std::string::npos ? 0 : equal + 1;
            bool changed = false;
            for (const auto& name : FindRemovedArguments(edited, from, removed))
                changed = RemoveArgumentName(edited, from, name.second) || changed;
            if (changed) {
                text = NString(edited.c_str());
                table.SetCellText(row, 0, text);
            }
        }
        const NString line = RemoveComment(text);
        if (GetKeywordClass(GetValueAfterEqualSign(line)).IsEqual(keywordClass)) {
            // An unnamed line names nothing: its empty name must not strip empty arguments.
            const NString name = GetNameFromLine(line);
            if (removeReferences && !name.IsEmpty())
                removed.emplace(std::string(View(name)), static_cast<int>(removed.size()));
            continue;
        }
        table.SwapRows(kept, row);
        ++kept;
    }
    while (table.GetRowCount() > kept) table.RemoveRow(table.GetRowCount() - 1);
}

int NNFmtData::StripAddOrderPrefix(const NString& prefix) {
    if (prefix.IsEmpty()) return 0;
    const std::string_view start = View(prefix);
    for (int i = 0; i < GetOrderCount(); ++i) {
        NNFmtOrder& order = *GetOrder(i);
        if (!order.Verb.IsEqual(NS_ADD)) continue;
        const std::string_view name = View(order.Args[1]);
        if (name.substr(0, start.size()) == start)
            order.Args[1] = NString(std::string(name.substr(start.size())).c_str());
    }
    return 0;
}
