// The keyword table: the words shared by the neutral-format language, the orders of the
// building model and the type codes of Dorvex's data file, one global constant per text,
// with the empty and the zero entity reference that look-ups and orders answer.
#pragma once

#include "base/NString.h"
#include "model/NEntityData.h"

// Keywords are compared by value, exactly and case-sensitively; nothing folds the case of
// input before comparing. Each text exists once (MIRROR serves the outside volumes and
// the geometry words alike).
//
// The constants are inline so that a translation unit including this header may use them
// in its own static initialisers: they are initialised before anything defined after the
// include.
//
// X(name, text), in table order.
#define DORVEX_KEYWORD_TABLE(X)                                                                              \
    /* orientations */                                                                                       \
    X(NS_SOUTH, "SOUTH")                                                                                     \
    X(NS_WEST, "WEST")                                                                                       \
    X(NS_NORTH, "NORTH") X(NS_EAST, "EAST") /* outside volumes */                                            \
        X(NS_EXTERIOR_WITH_NO_FLUX, "EXTERIOR_WITH_NO_FLUX")                                                 \
            X(NS_EXTERIOR_WITH_NO_SOLAR_FLUX, "EXTERIOR_WITH_NO_SOLAR_FLUX") X(NS_EXTERIOR, "EXTERIOR")      \
                X(NS_MIRROR, "MIRROR")                                           /* positions */             \
        X(NS_VERTICAL, "VERTICAL") X(NS_FLOOR, "FLOOR") X(NS_CEILING, "CEILING") /* regulation modes */      \
        X(NS_ADDITION, "ADDITION") X(NS_EXTRACTION, "EXTRACTION") X(NS_FIXATION, "FIXATION")                 \
            X(NS_CONSTANT, "CONSTANT") /* output switches */                                                 \
        X(NS_RESULT_OUTPUT, "RESULT_OUTPUT") X(NS_NO_RESULT_OUTPUT, "NO_RESULT_OUTPUT") /* exchange parts */ \
        X(NS_CNV, "CNV") X(NS_SWR, "SWR") X(NS_LWR, "LWR") X(NS_LAT, "LAT")                                  \
            X(NS_BUILDING, "BUILDING") /* verbs */                                                           \
        X(NS_GET, "GET") X(NS_LET, "LET") X(NS_ADD, "ADD") X(NS_MOV, "MOV") X(NS_REM, "REM")                 \
            X(NS_DEL, "DEL") X(NS_SET, "SET") /* property types */                                           \
        X(NS_TRANSLATION, "TRANSLATION") X(NS_ABSORPTION, "ABSORPTION") X(NS_AZIMUTH, "AZIMUTH")             \
            X(NS_EMISSION, "EMISSION") X(NS_HEIGHT, "HEIGHT") X(NS_WIDTH, "WIDTH") X(NS_LENGTH, "LENGTH")    \
                X(NS_POURCENTAGE, "POURCENTAGE") X(NS_SLOPE, "SLOPE")                                        \
                    X(NS_THERMAL_EXC_COEFF, "THERMAL_EXC_COEFF") X(NS_VERTEX, "VERTEX")                      \
                        X(NS_VECTOR, "VECTOR") X(NS_GLASS_RATIO, "GLASS_RATIO") X(NS_UFACTOR, "UFACTOR")     \
                            X(NS_REPARTITION, "REPARTITION") X(NS_DIMENSION, "DIMENSION") X(NS_AREA, "AREA") \
                                X(NS_SURFACE, "SURFACE") X(NS_ACTIVITY, "ACTIVITY")                          \
                                    X(NS_HUMIDITY, "HUMIDITY") X(NS_POWER, "POWER")                          \
                                        X(NS_TEMPERATURE, "TEMPERATURE") X(NS_AIRCHANGE, "AIRCHANGE")        \
                                            X(NS_FLOWRATE, "FLOWRATE") /* building settings */               \
        X(NS_ALBEDO, "ALBEDO") X(NS_INITIALIZATION_DAYS, "INITIALIZATION_DAYS") X(NS_PRECISION, "PRECISION") \
            X(NS_TIME_STEP, "TIME_STEP") X(NS_SCREEN_STEP, "SCREEN_STEP") X(NS_FILE_STEP, "FILE_STEP")       \
                X(NS_MAX_ITERATIONS, "MAX_ITERATIONS") X(NS_FIRST_DAY, "FIRST_DAY")                          \
                    X(NS_LAST_DAY, "LAST_DAY") X(NS_CURRENT_ZONE, "CURRENT_ZONE")                            \
                        X(NS_WEATHER, "WEATHER") /* material and period types */                             \
        X(NS_MATERIAL, "MATERIAL") X(NS_TYPREVT, "TYPREVT")                                                  \
            X(NS_PERIOD, "PERIOD") /* period kinds and truth values */                                       \
        X(NS_TIME, "TIME") X(NS_ANGLE, "ANGLE") X(NS_YES, "YES") X(NS_NO, "NO") /* construction types */     \
        X(NS_COATING, "COATING") X(NS_AGREGAT, "AGREGAT") X(NS_LAYER, "LAYER") X(NS_PANEL, "PANEL")          \
            X(NS_SANDWICH, "SANDWICH") /* surface types */                                                   \
        X(NS_UFLOOR_TYPE, "UFLOOR_TYPE") X(NS_IFLOOR_TYPE, "IFLOOR_TYPE") X(NS_LFLOOR_TYPE, "LFLOOR_TYPE")   \
            X(NS_EWALL_TYPE, "EWALL_TYPE") X(NS_IWALL_TYPE, "IWALL_TYPE") X(NS_WINDOW_TYPE, "WINDOW_TYPE")   \
                X(NS_DOOR_TYPE, "DOOR_TYPE") /* geometry types (with MIRROR above) */                        \
        X(NS_POLYGON, "POLYGON") X(NS_LINE, "LINE") X(NS_POLYLINE, "POLYLINE")                               \
            X(NS_SKELETON, "SKELETON") /* entity kinds */                                                    \
        X(NS_GAIN, "GAIN") X(NS_ZONE, "ZONE") X(NS_VOLUME, "VOLUME") X(NS_WALL, "WALL")                      \
            X(NS_WINDOW, "WINDOW") X(NS_DOOR, "DOOR") X(NS_REGULATOR, "REGULATOR") X(NS_HEATER, "HEATER")    \
                X(NS_COOLER, "COOLER") X(NS_DRYER, "DRYER") X(NS_WETTER, "WETTER")                           \
                    X(NS_INFILTRATION, "INFILTRATION") X(NS_VENTILATION, "VENTILATION")                      \
                        X(NS_LIGHT, "LIGHT") /* study codes of the data file */                              \
        X(NS_RS0, "RS0") X(NS_RS1, "RS1") X(NS_ALB, "ALB") X(NS_IDY, "IDY") X(NS_PRC, "PRC")                 \
            X(NS_TST, "TST") X(NS_SST, "SST") X(NS_FST, "FST") X(NS_ITR, "ITR") X(NS_FDY, "FDY")             \
                X(NS_LDY, "LDY") X(NS_WEA, "WEA") /* order designators */                                    \
        X(NS_CMD_INDX, "IDX") X(NS_CLS, "CLS") X(NS_CUR, "CUR") X(NS_NAM, "NAM")                             \
            X(NS_NBI, "NBI") /* attribute codes of orders */                                                 \
        X(NS_ORX, "ORX") X(NS_ORY, "ORY") X(NS_ORZ, "ORZ") X(NS_DMX, "DMX") X(NS_DMY, "DMY")                 \
            X(NS_DMZ, "DMZ") X(NS_AZM, "AZM") X(NS_SLP, "SLP") X(NS_RND, "RND") X(NS_CMD_CONX, "CNX")        \
                X(NS_WIT, "WIT") X(NS_LYM, "LYM") X(NS_WCK, "WCK") X(NS_WUF, "WUF") X(NS_WGR, "WGR")         \
                    X(NS_OIN, "OIN") X(NS_MIN, "MIN") X(NS_OEX, "OEX") X(NS_MEX, "MEX") X(NS_TIN, "TIN")     \
                        X(NS_HIN, "HIN") X(NS_FRT, "FRT") X(NS_RPWM, "RPWM") /* volume and boundary words */ \
        X(NS_EVL, "EVL") X(NS_IVL, "IVL") X(NS_EQUIPMENT, "EQUIPMENT") X(NS_ZON, "ZON")                      \
            X(NS_BOUNDARY, "BOUNDARY")                                                                       \
                X(NS_BOUNDARY_EXTERIOR_WITH_NO_SOLAR_FLUX, "BOUNDARY_EXTERIOR_WITH_NO_SOLAR_FLUX")           \
                    X(NS_BOUNDARY_EXTERIOR_WITH_NO_FLUX,                                                     \
                      "BOUNDARY_EXTERIOR_WITH_NO_FLUX") /* type codes of materials and shapes */             \
        X(NS_BMT, "BMT") X(NS_PCM, "PCM") X(NS_GLS, "GLS") X(NS_GAS, "GAS") X(NS_LIQ, "LIQ")                 \
            X(NS_PNT, "PNT") X(NS_VTX, "VTX") X(NS_PLG, "PLG") X(NS_WAL, "WAL")                              \
                X(NS_WND, "WND") /* object and variable codes */                                             \
        X(NS_CHARGE, "CHARGE") X(NS_TRG, "TRG") X(NS_HRG, "HRG") X(NS_VRG, "VRG") X(NS_PRG, "PRG")           \
            X(NS_LIG, "LIG") X(NS_ACT, "ACT") X(NS_ONO, "ONO") X(NS_SPT, "SPT") X(NS_POW, "POW")             \
                X(NS_PSW, "PSW") X(NS_PLW, "PLW") X(NS_PLT, "PLT") X(NS_PCV, "PCV") X(NS_GAY, "GAY")         \
                    X(NS_GPW, "GPW") X(NS_GTM, "GTM") X(NS_GHM, "GHM") X(NS_GAC, "GAC")                      \
                        X(NS_GFR, "GFR")  /* connection ends */                                              \
        X(NS_FT1, "FT1") X(NS_FT2, "FT2") /* material property codes */                                      \
        X(NS_DNS, "DNS") X(NS_CAP, "CAP") X(NS_ABS, "ABS") X(NS_TRAN, "TRAN") X(NS_EMI, "EMI")               \
            X(NS_HCN, "HCN") X(NS_ECN, "ECN")

#define DORVEX_DECLARE_KEYWORD(name, text) inline const NString name(text);
DORVEX_KEYWORD_TABLE(DORVEX_DECLARE_KEYWORD)
#undef DORVEX_DECLARE_KEYWORD

// The answer of every look-up that finds nothing, of a refused adder and of a failed order.
inline constexpr NEntityRef NS_EMPTY_REF(-1, nullptr);
// The answer of an order that succeeds without designating an entity.
inline constexpr NEntityRef NS_ZERO_REF(0, nullptr);
