/*
 * Supplies one shared list of state names in English, with no translation by language. It is built
 * on the first call and handed out by reference for the rest of the run. Because the names are
 * also stored, changing a spelling here would stop it matching values saved earlier.
 */
#include "indian_states.h"

using namespace Qt::StringLiterals;

const QStringList &indianStates()
{
    static const QStringList states { u"Andaman and Nicobar Islands"_s, u"Andhra Pradesh"_s, u"Arunachal Pradesh"_s,
        u"Assam"_s, u"Bihar"_s, u"Chandigarh"_s, u"Chhattisgarh"_s, u"Dadra and Nagar Haveli and Daman and Diu"_s,
        u"Delhi"_s, u"Goa"_s, u"Gujarat"_s, u"Haryana"_s, u"Himachal Pradesh"_s, u"Jammu and Kashmir"_s,
        u"Jharkhand"_s, u"Karnataka"_s, u"Kerala"_s, u"Ladakh"_s, u"Lakshadweep"_s, u"Madhya Pradesh"_s,
        u"Maharashtra"_s, u"Manipur"_s, u"Meghalaya"_s, u"Mizoram"_s, u"Nagaland"_s, u"Odisha"_s, u"Puducherry"_s,
        u"Punjab"_s, u"Rajasthan"_s, u"Sikkim"_s, u"Tamil Nadu"_s, u"Telangana"_s, u"Tripura"_s, u"Uttar Pradesh"_s,
        u"Uttarakhand"_s, u"West Bengal"_s };
    return states;
}
