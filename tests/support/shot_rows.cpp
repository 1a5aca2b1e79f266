/*
 * Builds the table as the product of widths, themes and languages, and reads the current row back
 * into a setup.
 */
#include "shot_rows.h"

#include <QTest>

void addShotRows(std::initializer_list<int> widths)
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("bengali");
    // Two widths give eight rows, with names such as 390-dark-bn.
    for (const int width : widths)
        for (const bool dark : {false, true})
            for (const bool bengali : {false, true})
                QTest::addRow("%d-%s-%s", width, dark ? "dark" : "light", bengali ? "bn" : "en") << width << dark << bengali;
}

ShotSetup shotRow(std::optional<int> height)
{
    // QFETCH finds a column by name, so these names and types must match addShotRows.
    QFETCH(int, width);
    QFETCH(bool, dark);
    QFETCH(bool, bengali);
    return ShotSetup{.width = width, .height = height, .dark = dark, .language = bengali ? Language::Bn : Language::En};
}
