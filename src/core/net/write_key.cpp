/*
 * Makes write keys from random UUIDs, written without braces.
 */
#include "write_key.h"

#include <QUuid>

WriteKey WriteKey::fresh() { return WriteKey(QUuid::createUuid().toByteArray(QUuid::WithoutBraces)); }
