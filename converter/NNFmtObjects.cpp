// Creation of Dorvex objects from entities: after an entity's ADD order, the SET,
// ADD and MOV orders that give the object its dimensions, layers, variables, sides
// and container, and the reading of a GAIN's repartition shares.
#include "base/NConsole.h"
#include "converter/NNFmtData.h"
#include "model/NKeywords.h"

namespace {

constexpr int kMissingPower = 18230;
constexpr int kTwoMirrors = 18230;
constexpr int kMirrorVolume = 18231;
constexpr int kSameNameAsArgument = 18236;
constexpr int kNotALength = 18246;
constexpr int kBadRepartitionKeyword = 18247;
constexpr int kBadRepartitionValue = 18248;
constexpr int kInternalError = 18253;
constexpr int kBadArgumentType = 18227;
// This number has no row in the message table, which is why FlowRateError brings its own text and
// goes straight to AddError.
constexpr int kFlowRateError = 9999;

const NString kOne("1");
const NString kTwo("2");
const NString kNoValue("9999");
const NString kVertexText("azer");
const NString kCurrentOwner("CUR");
const char kSideSubject[] = "Internal error in NNFmtData::AddDVXObject for\n";

// Repartition keys, with the share code each one gives, in the order of the orders.
struct NShare {
    // Pointers keep the table independent of the order in which static objects are constructed:
    // only addresses are stored, and the texts are read when an entity is handled.
    const NString* key;
    const NString* code;
};
// The index in this table is also the index into the shares in Gain. The loops there, and the item
// loop of GetRepartitionValue, are written for four entries and must change with it.
const NShare kShares[] = {{&NS_LAT, &NS_PLT}, {&NS_SWR, &NS_PSW}, {&NS_LWR, &NS_PLW}, {&NS_CNV, &NS_PCV}};

bool IsShareKey(const NString& key) {
    for (const NShare& share : kShares)
        if (key.IsEqual(*share.key)) return true;
    return false;
}

// The two outsides are known by their names, not by their type: both are handled as ordinary
// VOLUME arguments until Surface asks here.
bool IsNoFluxExterior(const NNFmtEntity& volume) {
    return volume.Name.IsEqual(NS_EXTERIOR_WITH_NO_SOLAR_FLUX) ||
           volume.Name.IsEqual(NS_EXTERIOR_WITH_NO_FLUX);
}

// The orders of one entity's object, all referring to its ADD order.
class NObjectOrders {
public:
    // The position of the ADD order is copied once, so this object may be made only after
    // AddEntityOrder has succeeded.
    NObjectOrders(NNFmtData& data, NNFmtEntity& entity)
        : m_data(data), m_entity(entity), m_reference(entity.iComm) {}

    // Returns 0 when the orders are complete or the type needs none, otherwise the code of the
    // error already recorded. Orders appended before an error stay in the list; nothing here takes
    // them back.
    int Create() {
        const NString& type = m_entity.Type;
        if (type.IsEqual(NS_POLYGON)) return Polygon();
        if (type.IsEqual(NS_WALL) || type.IsEqual(NS_DOOR)) return Surface();
        if (type.IsEqual(NS_WINDOW)) return Window();
        if (type.IsEqual(NS_VOLUME)) return Volume();
        if (type.IsEqual(NS_GAIN)) return Gain();
        if (type.IsEqual(NS_REGULATOR) || type.IsEqual(NS_HEATER) || type.IsEqual(NS_COOLER) ||
            type.IsEqual(NS_DRYER) || type.IsEqual(NS_WETTER))
            return RegulatedEquipment();
        if (type.IsEqual(NS_INFILTRATION)) return Infiltration();
        // Zone reads its first argument without a check of its own, so a zone without arguments
        // must not get there.
        if (type.IsEqual(NS_ZONE) && m_entity.Arg.GetCount() > 0) return Zone();
        return 0;
    }

    // SET code = value.
    int Set(const NString& code, const NString& value = NS_EMPTY) {
        // The position of the new order is returned so that a link can be put on it through
        // GetOrder.
        return m_data.AppendOrder(m_reference, NS_SET, NS_CMD_INDX, code, value);
    }

private:
    // SET code -> the object of the order at position linked.
    void SetLinked(const NString& code, int linked, int reference) {
        // The link takes the place of the value: counting NS_SET as 0, the index as 1 and the code
        // as 2, the value is argument 3.
        m_data.GetOrder(m_data.AppendOrder(reference, NS_SET, NS_CMD_INDX, code))->Links[3] = linked;
    }
    void SetLinked(const NString& code, int linked) { SetLinked(code, linked, m_reference); }

    // SET RND layer code, with the value or the linked object in argument 5.
    int SetLayer(const NString& layer, const NString& code, const NString& value = NS_EMPTY) {
        // Counting again from NS_SET as 0, NS_RND is 2, the layer 3 and the code 4, which leaves 5
        // for the value or the link.
        return m_data.AppendOrder(m_reference, NS_SET, NS_CMD_INDX, NS_RND, layer, code, value);
    }
    void SetLayerLinked(const NString& layer, const NString& code, int linked) {
        m_data.GetOrder(SetLayer(layer, code))->Links[5] = linked;
    }

    // Records the message and hands the code back, so that one return statement both reports and
    // stops. Use it only for codes that have a row in the message table.
    int Fail(int code, const NString& subject, const NString& detail = NS_EMPTY) {
        m_data.AddErrorMessage(code, subject, detail);
        return code;
    }

    int Polygon() {
        // Both counts bound the loop, so iArg is never read past its end when ArgCount is larger.
        for (int k = 0; k < m_entity.ArgCount && k < m_entity.iArg.GetCount(); ++k) {
            // The output switches are no vertices; they gave their order already.
            const int position = m_entity.iArg[k];
            // A switch stands in iArg as -17 or -16, where a vertex has its entity position.
            // Without this test RequireArgument would be asked for a vertex that is not there.
            if (position == NNFmtData::GetModeCode(m_entity.Type, NS_RESULT_OUTPUT) ||
                position == NNFmtData::GetModeCode(m_entity.Type, NS_NO_RESULT_OUTPUT))
                continue;
            int code = 0;
            const NNFmtEntity* vertex = m_data.RequireArgument(m_entity, k, code, NS_VERTEX);
            if (!vertex) return code;
            const int order =
                m_data.AppendOrder(m_reference, NS_SET, NS_CMD_INDX, NS_VTX, kNoValue, NS_VTX, kVertexText);
            // The link belongs to argument 5, the place that kVertexText fills. One such order is
            // written per vertex, in the order of the arguments.
            m_data.GetOrder(order)->Links[5] = vertex->iComm;
        }
        return 0;
    }

    // NBI and the dimensions of a window or surface from its type T.
    int Dimensions(const NNFmtEntity& type) {
        // No order is written for a count of 1 or less.
        if (type.Count > 1) Set(NS_NBI, NString(type.Count));
        // The path leads from the entity to its type, argument 0, and on to that type's argument
        // 1. If this is an AREA, its value goes to DMY alone and DMX gets no order.
        const NNFmtEntity* first = m_data.GetEntityByArgumentPath(m_entity, 0, 1);
        if (first && first->Type.IsEqual(NS_AREA)) {
            Set(NS_DMY, first->Value);
            return 0;
        }
        for (int i = 1; i <= 2; ++i) {
            // Without an area the type must have two lengths, at its arguments 1 and 2, after the
            // sandwich at 0. The first becomes DMX, the second DMY.
            const NNFmtEntity* length = m_data.GetEntityByArgumentPath(m_entity, 0, i);
            if (!length || !length->Type.IsEqual(NS_LENGTH)) return Fail(kNotALength, m_entity.Name);
            Set(i == 1 ? NS_DMX : NS_DMY, length->Value);
        }
        return 0;
    }

    // The value of argument k, which must be an entity.
    int ArgumentValue(int k, NString& value) {
        // Gives 0 when the argument is there. When it is not, value stays as it was and the result
        // must be checked before value is used.
        int code = 0;
        const NNFmtEntity* argument = m_data.RequireArgument(m_entity, k, code);
        if (argument) value = argument->Value;
        return code;
    }

    int Orientation() {
        NString azimuth, slope;
        // Azimuth and slope, arguments 1 and 2, are both read before either is written, so a
        // missing slope does not leave an azimuth order behind.
        int code = ArgumentValue(1, azimuth);
        if (code == 0) code = ArgumentValue(2, slope);
        if (code != 0) return code;
        Set(NS_AZM, azimuth);
        Set(NS_SLP, slope);
        return 0;
    }

    // The layers of the sandwich at the path (0, 0): its argument j names layer j,
    // whose arguments are its material and its thickness.
    int Layers(bool firstCoatingNeedsOrder) {
        // The ends of the sandwich are coatings, the arguments between them are layers. With five
        // arguments, 0 becomes layer 1, argument 1 layer 2, arguments 2 and 3 are added, and 4
        // becomes layer 5.
        const NNFmtEntity* sandwich = m_data.GetEntityByArgumentPath(m_entity, 0, 0);
        if (!sandwich) {
            const NNFmtEntity* type = m_data.GetEntityByArgumentPath(m_entity, 0);
            return Fail(kBadArgumentType, m_entity.Name, type ? type->Name : NS_EMPTY);
        }
        const int layers = sandwich->ArgCount;
        // True only if layer j has both a material and a thickness; the pointers may be used only
        // then.
        const auto layer = [&](int j, const NNFmtEntity*& material, const NNFmtEntity*& thickness) {
            material = m_data.GetEntityByArgumentPath(m_entity, 0, 0, j, 0);
            thickness = m_data.GetEntityByArgumentPath(m_entity, 0, 0, j, 1);
            return material && thickness;
        };

        const NNFmtEntity* material = nullptr;
        const NNFmtEntity* thickness = nullptr;
        // The first real layer is set on layer 2 directly, with no ADD order, so the loop for
        // further layers starts at 2.
        if (!layer(1, material, thickness)) return Fail(kBadArgumentType, m_entity.Name, sandwich->Name);
        SetLayer(kTwo, NS_WIT, thickness->Value);
        SetLayerLinked(kTwo, NS_LYM, material->iComm);

        // With three arguments this loop does not run, with four it runs once; the last argument
        // is left out because it is the outer coating.
        for (int j = 2; j <= layers - 2; ++j) {
            if (!layer(j, material, thickness)) return Fail(kBadArgumentType, m_entity.Name, sandwich->Name);
            const int added = m_data.AppendOrder(m_reference, NS_ADD, NS_RND);
            // The thickness and the material refer to the ADD order just made, not to the entity.
            // With m_reference they would land on the window or surface itself.
            m_data.AppendOrder(added, NS_SET, NS_CMD_INDX, NS_WIT, thickness->Value);
            SetLinked(NS_LYM, material->iComm, added);
        }

        const NNFmtEntity* inner = m_data.GetEntityByArgumentPath(m_entity, 0, 0, 0);
        // Surface asks for a coating that has an order of its own and otherwise writes no link;
        // Window links the inner coating whenever it exists.
        if (inner && (!firstCoatingNeedsOrder || inner->iComm > 0))
            SetLayerLinked(kOne, NS_LYM, inner->iComm);
        const NNFmtEntity* outer = m_data.GetEntityByArgumentPath(m_entity, 0, 0, layers - 1);
        // The number of arguments is also the number of the last layer, so this order has to come
        // after the loop that adds the layers between.
        if (outer && outer->iComm > 0) SetLayerLinked(NString(layers), NS_LYM, outer->iComm);
        return 0;
    }

    // The search starts at position 2 and goes by type, so the container may stand anywhere from
    // there on. Each type has its own code.
    void ContainerLinks() {
        m_data.AddArgumentLinkOrders(m_entity, m_reference, 2, NS_ZONE, NS_ZON);
        m_data.AddArgumentLinkOrders(m_entity, m_reference, 2, NS_WALL, NS_WAL);
        m_data.AddArgumentLinkOrders(m_entity, m_reference, 2, NS_POLYGON, NS_PLG);
    }

    // The arguments are the panel type, azimuth, slope and inside volume, at 0 to 3. The other
    // side is not an argument: it is the exterior.
    int Window() {
        int code = 0;
        const NNFmtEntity* type = m_data.RequireArgument(m_entity, 0, code, NS_PANEL);
        if (!type) return code;
        if ((code = Dimensions(*type)) != 0) return code;

        const NNFmtEntity* inside = m_data.RequireArgument(m_entity, 3, code, NS_VOLUME);
        if (!inside) return code;
        NString azimuth, slope;
        // The calls run from left to right and stop at the first failure, whose code is kept.
        // Nothing but the dimensions has been ordered by then.
        if ((code = ArgumentValue(1, azimuth)) != 0 || (code = ArgumentValue(2, slope)) != 0) return code;
        SetLinked(NS_OIN, inside->iComm);
        SetLinked(NS_OEX, m_data.GetExteriorOrder());
        Set(NS_DMZ, NS_ZERO);
        Set(NS_AZM, azimuth);
        Set(NS_SLP, slope);
        Set(NS_WCK, kNoValue);

        // U-factor and glass percentage are found by type, not by position, and the window goes on
        // whether or not it has them.
        m_data.AddArgumentValueOrder(m_entity, m_reference, NS_UFACTOR, NS_WUF);
        m_data.AddArgumentValueOrder(m_entity, m_reference, NS_POURCENTAGE, NS_WGR);
        // The layers are not optional: if they fail, the window is given up before its container
        // is linked.
        if ((code = Layers(false)) != 0) return code;
        ContainerLinks();
        return 0;
    }

    // Arguments 0 to 2 are type, azimuth and slope, 3 and 4 the two sides. Each side is a volume
    // or a mirror, and at least one must be a volume.
    int Surface() {
        int code = 0;
        const NNFmtEntity* type = m_data.RequireArgument(m_entity, 0, code, NS_PANEL, NS_AGREGAT);
        if (!type) return code;
        if ((code = Dimensions(*type)) != 0 || (code = Orientation()) != 0) return code;

        // Gives -1 for a side that was not written, so that a short argument list is reported
        // below instead of being read past its end.
        const auto side = [&](int k) {
            return k < m_entity.ArgCount && k < m_entity.iArg.GetCount() ? m_entity.iArg[k] : -1;
        };
        const int first = side(3);
        const int second = side(4);
        NNFmtEntity* a = m_data.GetEntity(first);
        NNFmtEntity* b = m_data.GetEntity(second);
        if (first < 0 || second < 0 || !a || !b) {
            NString subject(kSideSubject);
            subject.AppendText(m_entity.Name.GetText());
            return Fail(kInternalError, subject);
        }
        // Presence was tested first, so an absent side is reported as an internal error, while a
        // side of the wrong type gets the code of RequireArgument.
        for (int k = 3; k <= 4; ++k)
            if (!m_data.RequireArgument(m_entity, k, code, NS_VOLUME, NS_MIRROR)) return code;

        const bool aMirror = a->Type.IsEqual(NS_MIRROR);
        const bool bMirror = b->Type.IsEqual(NS_MIRROR);
        // Two mirrors would leave no volume for the surface to belong to.
        if (aMirror && bMirror) return Fail(kTwoMirrors, m_entity.Name);
        if (aMirror || bMirror) {
            const NNFmtEntity& mirror = aMirror ? *a : *b;
            const NNFmtEntity& volume = aMirror ? *b : *a;
            // The first argument of a mirror is the entity position of the volume it mirrors, and
            // that must be the other side. If the sides are mirror 7 and volume 4, this has to be
            // 4.
            const int mirrored = mirror.iArg.GetCount() > 0 ? mirror.iArg[0] : -1;
            if (mirrored != (aMirror ? second : first)) return Fail(kMirrorVolume, m_entity.Name);
            SetLinked(NS_OIN, volume.iComm);
            // A mirror has no object of its own: MEX names the mirrored volume and the
            // executor attaches the layer to that volume's mirror.
            SetLinked(NS_MEX, volume.iComm);
        } else {
            if (!IsNoFluxExterior(*a) && !IsNoFluxExterior(*b)) {
                SetLinked(NS_OIN, a->iComm);
                SetLinked(NS_OEX, b->iComm);
            } else {
                // The no-flux outsides have no object of their own: the surface faces
                // the exterior and its boundary says which flux it does without.
                const NNFmtEntity& outside = IsNoFluxExterior(*b) ? *b : *a;
                // The two sides are told apart by address, so whichever was not chosen as the
                // outside becomes the inside.
                const NNFmtEntity& inside = &outside == b ? *a : *b;
                SetLinked(NS_OIN, inside.iComm);
                SetLinked(NS_OEX, m_data.GetExteriorOrder());
                // The name decides between the two boundaries: one outside lacks only the solar
                // flux, the other is the no-flux case.
                Set(NS_BOUNDARY, outside.Name.IsEqual(NS_EXTERIOR_WITH_NO_SOLAR_FLUX)
                                     ? NS_BOUNDARY_EXTERIOR_WITH_NO_SOLAR_FLUX
                                     : NS_BOUNDARY_EXTERIOR_WITH_NO_FLUX);
            }
            // The same volume on both sides gets one more order, a move whose target is that
            // volume. The comparison uses entity positions, so two volumes of different position
            // never match.
            if (first == second) {
                const int move = m_data.AppendOrder(m_reference, NS_MOV, NS_CMD_INDX, NS_CMD_INDX);
                m_data.GetOrder(move)->Links[3] = a->iComm;
            }
        }

        // Sides come before layers, so a faulty sandwich leaves the side orders in the list while
        // the error code is returned.
        if ((code = Layers(true)) != 0) return code;
        ContainerLinks();
        return 0;
    }

    int Volume() {
        int code = 0;
        const NNFmtEntity* dimension = m_data.RequireArgument(m_entity, 0, code);
        if (!dimension) return code;
        // Three arguments are the lengths for DMX, DMY and DMZ in that order. In any other case
        // the dimension's own value is taken as DMZ and the other two get no order.
        if (dimension->Arg.GetCount() == 3) {
            const NString* codes[] = {&NS_DMX, &NS_DMY, &NS_DMZ};
            for (int i = 0; i < 3; ++i) {
                const NNFmtEntity* length = m_data.GetEntityByArgumentPath(m_entity, 0, i);
                if (!length) return Fail(kBadArgumentType, m_entity.Name, dimension->Name);
                Set(*codes[i], length->Value);
            }
        } else {
            Set(NS_DMZ, dimension->Value);
        }
        // NS_MARK_T is the sign that no such argument was found; it must not be written as a
        // value. Temperature and humidity are looked for from position 2 on.
        const NString temperature = m_data.GetArgumentValueOfType(m_entity, 2, NS_TEMPERATURE);
        if (!temperature.IsEqual(NS_MARK_T)) Set(NS_TIN, temperature);
        const NString humidity = m_data.GetArgumentValueOfType(m_entity, 2, NS_HUMIDITY);
        if (!humidity.IsEqual(NS_MARK_T)) Set(NS_HIN, humidity);
        // The zone may follow the dimension at once, as VOLUME(dimension;zone)
        // that the XML import writes; from position 2 on only, that zone was lost.
        m_data.AddArgumentLinkOrders(m_entity, m_reference, 1, NS_ZONE, NS_ZON);
        return 0;
    }

    int Gain() {
        Set(NS_NBI, kOne);
        // The activity is linked before the power is checked, so this order is present even when
        // the gain then fails.
        m_data.AddArgumentLinkOrders(m_entity, m_reference, 0, NS_ACTIVITY, NS_ACT);

        // The power is found by type at any position. GetEntity gives null when there is none,
        // which is tested next.
        const NNFmtEntity* power = m_data.GetEntity(m_data.FindArgumentOfType(m_entity, 0, NS_POWER));
        if (!power) {
            m_data.AddError(kMissingPower, m_entity.Name);
            return kMissingPower;
        }
        SetLinked(NS_POW, power->iComm);

        const NNFmtEntity* repartition =
            m_data.GetEntity(m_data.FindArgumentOfType(m_entity, 0, NS_REPARTITION));
        if (!repartition) return Fail(kBadRepartitionKeyword, m_entity.Name);
        float shares[4] = {};
        float sum = 0.0f;
        // All four shares are read before the first is written, so a bad share leaves no partial
        // set of orders.
        for (int i = 0; i < 4; ++i) {
            int code = 0;
            NString text;
            shares[i] = m_data.GetRepartitionValue(*repartition, *kShares[i].key, code, text);
            if (code != 0) {
                // The text was already put together by GetRepartitionValue, so it goes to AddError
                // directly and not through Fail.
                m_data.AddError(code, text);
                return code;
            }
            // The test after the loop is written as a negation so that a sum that is not a number
            // is refused along with zero and negative sums.
            sum += shares[i];
        }
        // Shares that add up to nothing cannot be divided by their sum.
        if (!(sum > 0.0f)) return Fail(kBadRepartitionValue, m_entity.Name);
        for (int i = 0; i < 4; ++i) {
            // Shares need not add up to 1 or 100: 1, 1, 2 and 0 have the sum 4 and become 0.25000,
            // 0.25000, 0.50000 and 0.00000.
            const double fraction = shares[i] / sum;
            NString text;
            text.FormatWithDouble("%.5f", &fraction);
            Set(*kShares[i].code, text);
        }
        return 0;
    }

    int RegulatedEquipment() {
        Set(NS_NBI, kOne);
        // The search for the second volume starts just after the first, or it would find the same
        // one again. Without a first volume it is skipped and the result stays -1.
        const int firstVolume = m_data.FindArgumentPositionOfType(m_entity, 0, NS_VOLUME);
        const int secondVolume =
            firstVolume < 0 ? -1 : m_data.FindArgumentPositionOfType(m_entity, firstVolume + 1, NS_VOLUME);
        if (secondVolume < 0) {
            // With fewer than two volumes a zone argument has no effect here; the user is warned
            // and the equipment is still built.
            if (m_data.FindArgumentOfType(m_entity, 0, NS_ZONE) >= 0)
                m_data.AddWarningMessage(18259, NS_ZONE, m_entity.Name);
        } else {
            // Two volumes make the equipment act between them: the owner is given as the current
            // one and the second volume becomes OEX.
            Set(NS_ZON, kCurrentOwner);
            m_data.AddArgumentLinkOrders(m_entity, m_reference, secondVolume, NS_VOLUME, NS_OEX);
        }

        const NString& type = m_entity.Type;
        if (type.IsEqual(NS_REGULATOR)) {
            // A regulator has its mode as argument 1, held in iArg as a negative code: -13 gives
            // 4, -14 gives 5 and -15 gives 7. Addition, or no mode, writes no RPWM order.
            const int mode = m_entity.iArg.GetCount() > 1 ? m_entity.iArg[1] : -1;
            const NString& regulator = NS_REGULATOR;
            if (mode == NNFmtData::GetModeCode(regulator, NS_EXTRACTION)) Set(NS_RPWM, NString("4"));
            if (mode == NNFmtData::GetModeCode(regulator, NS_FIXATION)) Set(NS_RPWM, NString("5"));
            if (mode == NNFmtData::GetModeCode(regulator, NS_CONSTANT)) Set(NS_RPWM, NString("7"));
        } else if (type.IsEqual(NS_COOLER) || type.IsEqual(NS_WETTER)) {
            // Cooler and wetter take no mode argument here; they get the same number as a
            // regulator that extracts.
            Set(NS_RPWM, NString("4"));
        }

        m_data.AddArgumentLinkOrders(m_entity, m_reference, 0, NS_ACTIVITY, NS_ACT);
        m_data.AddArgumentLinkOrders(m_entity, m_reference, 0, NS_FLOWRATE, NS_POW);

        // The order of this list is the priority. With both a temperature and a flow rate the
        // temperature becomes the set point, and the flow rate has been handled as POW above.
        for (const NString* setPoint : {&NS_TEMPERATURE, &NS_HUMIDITY, &NS_FLOWRATE}) {
            const NNFmtEntity* variable = m_data.GetEntity(m_data.FindArgumentOfType(m_entity, 0, *setPoint));
            if (!variable) continue;
            SetLinked(NS_SPT, variable->iComm);
            break;
        }
        return 0;
    }

    int Infiltration() {
        m_data.AddArgumentLinkOrders(m_entity, m_reference, 0, NS_ACTIVITY, NS_ACT);
        if (m_data.FindArgumentOfType(m_entity, 0, NS_ZONE) >= 0)
            m_data.AddWarningMessage(18259, NS_ZONE, m_entity.Name);

        const NNFmtEntity* airChange = m_data.GetEntity(m_data.FindArgumentOfType(m_entity, 0, NS_AIRCHANGE));
        const NNFmtEntity* flowRate = m_data.GetEntity(m_data.FindArgumentOfType(m_entity, 0, NS_FLOWRATE));
        // Exactly one of the two must be given, since both would use the one SPT order. The
        // activity order and the zone warning are already in place when this fails.
        if (airChange && flowRate) return FlowRateError("Two flow rates for ");
        if (!airChange && !flowRate) return FlowRateError("A flow rate is missing for ");
        SetLinked(NS_SPT, (airChange ? airChange : flowRate)->iComm);
        return 0;
    }

    // Works like Fail but with a fixed English text, whatever the language flag says.
    int FlowRateError(const char* text) {
        NString message(text);
        message.AppendText(m_entity.Name.GetText());
        m_data.AddError(kFlowRateError, message);
        return kFlowRateError;
    }

    int Zone() {
        // A zone whose arguments name neither a zone nor a volume has no container and is complete
        // as it is.
        if (m_data.FindArgumentOfType(m_entity, 0, NS_ZONE) < 0 &&
            m_data.FindArgumentOfType(m_entity, 0, NS_VOLUME) < 0)
            return 0;
        // If the first argument is a known entity its name is compared, otherwise the argument as
        // written. A zone that names itself is refused before any move is ordered.
        const NNFmtEntity* named = m_data.GetEntity(m_entity.iArg.GetCount() > 0 ? m_entity.iArg[0] : -1);
        if (m_entity.Name.IsEqual(named ? named->Name : m_entity.Arg[0]))
            return Fail(kSameNameAsArgument, m_entity.Name);

        int code = 0;
        const NNFmtEntity* target = m_data.RequireArgument(m_entity, 0, code, NS_ZONE, NS_VOLUME);
        if (!target) return code;
        // The container is given by a move after creation, and its target is linked through
        // argument 3 as in Surface.
        const int move = m_data.AppendOrder(m_reference, NS_MOV, NS_CMD_INDX, NS_CMD_INDX);
        if (target->iComm < 0)
            PrintConsoleRaw("Internal Error\n");  // the move keeps no target and fails when executed
        else
            m_data.GetOrder(move)->Links[3] = target->iComm;
        return 0;
    }

    // Data and entity are held by reference, so this object must not outlive the call that made
    // it.
    NNFmtData& m_data;
    NNFmtEntity& m_entity;
    const int m_reference;
};

}  // namespace

int NNFmtData::AddDVXObject(NNFmtEntity& entity) {
    // This must run first: NObjectOrders takes the position of the ADD order from the entity when
    // it is constructed.
    const int code = AddEntityOrder(entity);
    if (code != 0) return code;
    const NString& type = entity.Type;
    // For these types the ADD order is all there is, so an output switch among their arguments
    // writes no order here.
    if (type.IsEqual(NS_COATING) || type.IsEqual(NS_VECTOR) || type.IsEqual(NS_VERTEX) ||
        type.IsEqual(NS_MATERIAL) || IsVariableKeyword(type))
        return 0;

    // The entity's own ADD order is the reference of every order below.
    NObjectOrders orders(*this, entity);
    const int count = entity.Arg.GetCount();
    // The switch is looked for in the argument texts, and its order comes before those of Create.
    // If both switches are given, the result output wins.
    if (entity.Arg.FindText(NS_RESULT_OUTPUT, 0, count) >= 0)
        orders.Set(NS_RS1);
    else if (entity.Arg.FindText(NS_NO_RESULT_OUTPUT, 0, count) >= 0)
        orders.Set(NS_RS0);
    return orders.Create();
}

// Reads one share; errors come back through code and errorText and are not recorded here, which is
// left to Gain.
float NNFmtData::GetRepartitionValue(const NNFmtEntity& repartition, const NString& key, int& code,
                                     NString& errorText) {
    code = 9999;
    NString number;
    bool found = false;
    // The entity's Value stays empty; the items are read from its command text,
    // [KEY]:number separated by ';' inside the parentheses.
    const NString& text = repartition.Command;
    const int open = text.FindChar('(');
    int position = open < 0 ? 0 : open + 1;
    // At most four items are read, and the loop ends earlier when no '[' is left.
    for (int item = 0; item < 4; ++item) {
        const int bracket = text.FindChar('[', position);
        if (bracket < 0) break;
        const int close = text.FindChar(']', bracket + 1);
        const NString itemKey = close < 0 ? NS_EMPTY : text.SubString(bracket + 1, close - bracket - 1);
        // Every item read is checked, also after the wanted key was found, so one unknown key
        // makes the lookup fail for all shares.
        if (!IsShareKey(itemKey)) {
            code = kBadRepartitionKeyword;
            SetMessage(GetFrenchFlag(), code, repartition.Name, NS_EMPTY, errorText);
            return 0.0f;
        }
        // The last item has no ';' after it, so it ends at the ')', or at the end of the text if
        // that is missing too.
        int end = text.FindChar(';', close + 1);
        if (end < 0) end = text.FindChar(')', close + 1);
        if (end < 0) end = text.GetLength();
        // The search stops before the end of the item, so an item without a colon does not pick up
        // the number of the next one. In "R([KEY]:20;" the bracket is at 2, end at 10 and colon at
        // 7, which gives "20".
        const int colon = text.FindChar(':', close + 1, end - 1);
        // If a key is written twice, the first item counts.
        if (!found && itemKey.IsEqual(key)) {
            found = true;
            number = colon < 0 ? NS_EMPTY : text.SubString(colon + 1, end - colon - 1);
            number.TrimSpaces();
        }
        position = end + 1;
    }
    code = 0;
    // A key that is not listed is a share of zero and no error. A key that is listed without a
    // number is an error, so this default must be set before the test for empty text.
    if (!found) number = NS_ZERO;
    if (number.IsEmpty()) {
        code = kBadRepartitionValue;
        SetMessage(GetFrenchFlag(), code, repartition.Name, NS_EMPTY, errorText);
        return 0.0f;
    }
    return number.ToReal();
}
