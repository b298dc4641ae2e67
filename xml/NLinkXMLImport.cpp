// The NBDM import driver: reads and checks the NBDM document, imports it into
// neutral-format commands, lets the neutral-format pipeline write the Dorvex
// file, then re-reads that file to tidy its names and set the run settings.
#include <memory>
#include <string>

#include "converter/NNFmtData.h"
#include "model/NBRepData.h"
#include "model/NEntityData.h"
#include "model/NKeywords.h"
#include "model/NRing.h"
#include "platform/NPlatform.h"
#include "xml/NLinkXML.h"

namespace {

const char kBanner[] = "Ardel Converter NBDM -> Dorvex  version 6.50g";
const char kBoundaryZone[] = "ZoneOfBoundaryTemperatures";
const char kLibraryFile[] = "W4-lib.dat";
const char kLibraryMissing[] = "Error while opening the Windows file ";
// Where the written building file looks for its weather.
const char kWeatherFile[] = "/opt/dorvex/Weather/FR_Carpentras.wth";
const char kUnreadableModel[] = "Error in reading the building file";

const char kNonAsciiText[] = "Pr\xE9sence de charact\xE8res non ASCII dans le fichier";
const char kNotNbdm[] = "Ce n'est pas un NBDM file";
const char kStoppedFr[] =
    "Import arr\xEAt\xE9 sur erreur : aucun fichier Dorvex \xE9"
    "crit";
const char kStoppedEn[] = "Import stopped on error: no Dorvex file written";

// Material handles whose "DVX_" names are cut, in this order.
const int kPrefixedMaterialHandles[] = {64, 62, 65, 63};
// Option flags of the study row that a converted file starts without.
const int kClearedOptionFlags[] = {0, 1, 2, 3, 10};

bool HasMrvExtension(const NString& path) {
    const std::string text(path.GetText());
    const size_t dot = text.find_last_of('.');
    const size_t slash = text.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && slash > dot)) return false;
    return text.compare(dot + 1, std::string::npos, "mrv") == 0;
}

int CountCode(const NMessageList& list, int code) {
    int count = 0;
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetAt(i) && list.GetAt(i)->code == code) ++count;
    return count;
}

// The text after the first occurrence of the mark; the text itself when none.
NString TextAfter(const NString& text, const char* mark) {
    const int at = text.FindText(mark);
    if (at < 0) return text;
    return text.SubString(at + static_cast<int>(std::char_traits<char>::length(mark)), 32000);
}

void RenameEntity(NBRepData& model, NEntityData* entity, const NString& name) {
    if (name.IsEqual(entity->GetName())) return;
    entity->SetName(name);
    model.UpdateDataRows(entity, kUpdateEntity);
}

}  // namespace

int NLinkXML::ConvertNBDMToDorvex(const NString& directory, const NString& input, const NString& output) {
    PrintTitle(NString(kBanner));
    const bool french = GetFrenchFlag() != 0;
    PrintText(NString(french ? "Fichier entr\xE9"
                               "e"
                             : "Input  file") +
              " : " + input + "\n");
    PrintText(NString(french ? "Fichier sortie" : "Output file") + " : " + output + "\n\n");
    ClearMessages();

    // Only a ".mrv" output carries the polygons of the document.
    NPolyMesh3D polygons;
    NPolyMesh3D* geometry = HasMrvExtension(output) ? &polygons : nullptr;

    int code = ReadAndCheckNBDM(directory, input, geometry);
    if (code == 0 && GetErrorCount() != 0) {
        // A walker stopped on an error: the file would miss what came after it.
        AddError(9999, NString(french ? kStoppedFr : kStoppedEn));
        code = GetErrors().GetCount() > 0 ? GetErrors().GetAt(0)->code : 9999;
    } else if (code == 0) {
        if (geometry) *geometry = NPolyMesh3D();
        GetNFmtData().SetModelCorrection(
            [this](std::unique_ptr<NBRepData>& model, const NString& path) { return FixWrittenFile(model, path); });
        code = ConvertNFMTToDorvex(output);
        GetNFmtData().SetModelCorrection(nullptr);
    }
    RemoveDuplicates();
    PrintReport();
    return code;
}

int NLinkXML::ReadAndCheckNBDM(const NString& directory, const NString& input, NPolyMesh3D* geometry) {
    ResetData();
    Archive.SetAsciiStrict(0);

    PrintText(NString("\nStep 1/7\n"));
    int code = ReadXMLFile(input);
    if (code != 0) return code;

    NXMLNode& root = Archive.GetRoot();
    const int archiveErrorsBefore = Archive.GetErrorCount();
    // The tree of an ASCII file needs no walk to pass the test.
    if (!Archive.WasReadAscii() && !Archive.CheckAsciiTree(&root)) {
        NMessageList& archiveErrors = Archive.GetErrors();
        const int nonAscii = CountCode(archiveErrors, NXMLArchive::kNonAscii);
        archiveErrors.RemoveCode(NXMLArchive::kNonAscii);
        if (nonAscii > 0) AddWarning(NXMLArchive::kNonAscii, NString(kNonAsciiText));
        // The accents are cleaned below: only the archive's other errors count.
        AddErrorCount(Archive.GetErrorCount() - archiveErrorsBefore - nonAscii);
        GetErrors().AppendList(archiveErrors);
        GetWarnings().AppendList(Archive.GetWarnings());
        Archive.ClearMessages();
        Archive.ReplaceNonAscii(&root);
    }

    // A file that is not NBDM is refused before the preparation can trip on it.
    PrintText(NString("Step 2/7\n"));
    if (!FindNodeByName(&root, NString("Wall_Types"))) {
        AddError(9999, NString(kNotNbdm));
        return 9999;
    }
    code = PrepareNBDMDocument();
    if (code != 0) return code;
    return ImportNBDMCore(directory, geometry);
}

int NLinkXML::ImportNBDMCore(const NString& directory, NPolyMesh3D* geometry) {
    ResetData();
    // The boundary volumes and wall rooms of a previous document would stand
    // for volumes this one never defines.
    NameMap.RemoveAll();
    ClearWallRoomLists();

    ReadDefaultDataFile(directory);
    if (platform::FileExists(std::string(directory.GetText()) + kLibraryFile)) {
        DefineDefaultValues();
    } else {
        // Said once, as a warning: the import goes on without library glazings.
        AddWarning(9999, NString(kLibraryMissing) + kLibraryFile);
        DefineDefaultValues(false);
    }

    int code = 0;
    NString message;
    if (AddZone(NString(kBoundaryZone), &code, &message) != 0 || code != 0)
        AddError(code != 0 ? code : 9999, message);

    const NXMLNode* root = &Archive.GetRoot();
    AddNBDMMaterial(root, 0);

    code = DefineWallTypeList();
    if (code == 0) code = DefineWindowTypeList();
    if (code == 0) code = DefineDoorTypeList();
    if (code != 0) return code;

    CollectWallRooms(root, NString());

    AddNBDMWallType(root, 0);
    AddNBDMWindowType(root, 0);
    // Without doors the door types keep their layer IDs: they are not imported.
    if (WithDoors != 0) AddNBDMDoorType(root, 0);

    AddNBDMZone(root, 0);
    // The imposed-temperature spaces must exist before the walls name them.
    AddNBDMBoundary(root, 0);

    AddNBDMWall(root, 0, NString(), NString(), -1, -1, geometry);
    return 0;
}

int NLinkXML::FixWrittenFile(std::unique_ptr<NBRepData>& built, const NString& output) {
    // The corrections apply to the model a reader of the file would hold. Reading a file
    // back changes only what NormaliseAsRead does in memory, and the first ',' of each
    // cell, which also reaches the entities' texts: such a model takes the way through
    // the file.
    if (!built->GetTable().MayHoldComma()) {
        built->NormaliseAsRead();
        CorrectWrittenModel(*built);
        return 0;
    }
    // A write that fails is left to the caller's own write, which reports it.
    if (built->WriteDataToFile(output) != 0) return 0;
    // The first model goes first: two never stand side by side.
    built.reset();
    built = std::make_unique<NBRepData>();
    NString readerText;
    const int code = built->ReadDataFromFile(output, readerText);
    if (code != 0) {
        if (code == 16051) {
            PrintText(NString("filename = ") + output + "\n");
            AddError(16051, NString(kUnreadableModel));
        } else {
            AddError(code, readerText);
        }
        return code;
    }
    CorrectWrittenModel(*built);
    return 0;
}

void NLinkXML::CorrectWrittenModel(NBRepData& model) {
    model.RemoveUnusedMaterials();

    NEntityPtrList materials;
    model.CollectByHandle(kListMaterials, 64, materials);
    for (int i = 0; i < materials.GetCount(); ++i) {
        NEntityData* material = *materials.GetAt(i);
        if (material && material->GetName().FindChar('_') >= 0)
            RenameEntity(model, material, TextAfter(material->GetName(), "_"));
    }
    for (const int handle : kPrefixedMaterialHandles) {
        model.CollectByHandle(kListMaterials, handle, materials);
        for (int i = 0; i < materials.GetCount(); ++i) {
            NEntityData* material = *materials.GetAt(i);
            if (material && material->GetName().FindText("DVX_") >= 0)
                RenameEntity(model, material, TextAfter(material->GetName(), "DVX_"));
        }
    }

    // Material names keep their '_' (a "Wall_1" stays so) but get their blanks back.
    WalkRing(model.GetRing(kListMaterials), [&model](NEntityData* entity) {
        NString name = entity->GetName();
        name.ReplaceChar('@', ' ');
        RenameEntity(model, entity, name);
    });
    // The building's objects carry the ID prefixes and '@' blanks of the import.
    WalkRing(model.GetRing(kListObjects), [&model](NEntityData* entity) {
        NString name = entity->GetName();
        if (name.FindChar('_') >= 0) name = TextAfter(name, "_");
        name.ReplaceChar('@', ' ');
        if (entity->IsVIN()) name = ConvertRoomName(name, 0);
        RenameEntity(model, entity, name);
    });

    model.ExecuteLOrder(NS_SET, NS_WEA, NString(kWeatherFile));
    model.ExecuteLOrder(NS_SET, NS_FDY, NString("1"));
    model.ExecuteLOrder(NS_SET, NS_LDY, NString("15"));
    for (const int flag : kClearedOptionFlags) model.SetOptionFlag(0, flag, false);
}
