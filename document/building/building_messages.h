#pragma once
// The sentences that refuse a building, for the file's reader and the checks of a building in memory
// alike: each names the key and where it stands ("do pilar \"P3\""), so a user finds it in the file.

#include <QString>

#include <cstddef>

#include "document/building/building.h"

// Where a key stands, said after it: "do terreno", "do pilar \"P3\"", "do caso \"ELU-2\" do pilar \"P3\"".
QString SitePlace();
QString LimitsPlace();
QString SizingPlace();
// A pillar is named by its name, or by its place in the list (from 1) while it has none.
QString PillarPlace(const QString& name, std::size_t index);
QString OwnValuesPlace(const QString& pillarPlace);
QString GeometryPlace(const QString& pillarPlace);
QString SizedGeometryPlace(const QString& pillarPlace);
// A case by its name, or by its place in the pillar's list (from 1) when unnamed.
QString CasePlace(const QString& caseName, std::size_t index, const QString& pillarPlace);

QString MissingKeyFault(const QString& key, const QString& place);
// `expected` says what the key holds: "um texto", "uma lista".
QString MistypedKeyFault(const QString& key, const QString& place, const QString& expected);
QString UnknownKeyFault(const QString& key, const QString& place);
QString NotANumberFault(const QString& text, const QString& key, const QString& place);
QString EmptyValueFault(const QString& key, const QString& place);
// More pillars than kLargestPillarCount, more cases in a pillar than kLargestCaseCount.
QString TooManyPillarsFault(std::size_t count);
QString TooManyCasesFault(const QString& pillarName, std::size_t count);
// A building file that was read but is refused: "A obra \"PATH\" não foi aberta. " and why.
QString UnreadBuildingMessage(const QString& path, const QString& why);
