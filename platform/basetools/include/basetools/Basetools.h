#pragma once
// Everything of the shared-tools library in one include.

#include <basetools/AtomicFile.h>
#include <basetools/DistanceLimit.h>
#include <basetools/FrequencyTables.h>
#include <basetools/GraphTables.h>
#include <basetools/MeteoDefaultsTable.h>
#include <basetools/NumVal2Str.h>
#include <basetools/RecoverableException.h>
#include <basetools/Rounding.h>
#include <basetools/SafeFileRead.h>
#include <basetools/SiToImperialConst.h>
#include <basetools/Str2NumVal.h>
#include <basetools/TableRow.h>
#include <basetools/UnrecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>
