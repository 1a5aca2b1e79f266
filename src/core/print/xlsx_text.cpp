#include "xlsx_text.h"

#include <QSet>
#include <QStringEncoder>
#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace xlsx {
namespace {

// XML 1.0 holds tab, line feed, carriage return and everything from U+0020 except U+FFFE, U+FFFF
// and surrogates (pairs are whole characters above U+FFFF and pass).
bool xmlHolds(char16_t unit)
{
    if (unit < 0x20)
        return unit == u'\t' || unit == u'\n' || unit == u'\r';
    return unit != 0xFFFE && unit != 0xFFFF;
}

// The entity written for a character XML text cannot hold as it is; none for the others.
QStringView entityOf(QChar unit)
{
    switch (unit.unicode()) {
    case u'&':
        return u"&amp;";
    case u'<':
        return u"&lt;";
    case u'>':
        return u"&gt;";
    case u'"':
        return u"&quot;";
    default:
        return {};
    }
}

void put(QString &out, QStringView text) { out += text; }

// Encoded as it is appended, so a long sheet is never held twice.
void put(QByteArray &out, QStringView text)
{
    if (text.isEmpty())
        return;
    QStringEncoder utf8(QStringEncoder::Utf8);
    const qsizetype start = out.size();
    out.resize(start + utf8.requiredSpace(text.size()));
    char *const end = utf8.appendToBuffer(out.data() + start, text);
    out.truncate(end - out.constData());
}

// Appends the text without the characters XML cannot hold, escaped when asked. Runs of plain
// characters are copied whole: this is the writer's busiest loop.
template <typename Out> void appendXmlText(Out &out, QStringView text, bool escape)
{
    const qsizetype size = text.size();
    qsizetype run = 0;
    for (qsizetype at = 0; at < size; ++at) {
        const QChar unit = text[at];
        if (unit.isHighSurrogate() && at + 1 < size && text[at + 1].isLowSurrogate()) {
            ++at;
            continue;
        }
        const QStringView entity = escape ? entityOf(unit) : QStringView();
        if (!entity.isNull() || unit.isSurrogate() || !xmlHolds(unit.unicode())) {
            put(out, text.sliced(run, at - run));
            put(out, entity);
            run = at + 1;
        }
    }
    put(out, text.sliced(run));
}

// The longest start of the text within `limit` UTF-16 units that ends between two whole
// characters (a pair, a letter with its signs, an emoji sequence stay whole).
QString cutWhole(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.toStart();
    qsizetype end = 0;
    for (qsizetype next = characters.toNextBoundary(); next != -1 && next <= limit; next = characters.toNextBoundary())
        end = next;
    return text.left(end);
}

} // namespace

void appendEscaped(QString &out, QStringView text) { appendXmlText(out, text, true); }

void appendEscaped(QByteArray &out, QStringView text) { appendXmlText(out, text, true); }

QString escaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

QString sheetName(const QString &name, int index)
{
    QString clean;
    appendXmlText(clean, name, false);
    for (QChar &unit : clean)
        if (u"[]:*?/\\"_s.contains(unit))
            unit = u' ';
    clean = cutWhole(clean.trimmed(), sheetNameLimit);
    return clean.isEmpty() ? u"Sheet"_s + QString::number(index + 1) : clean;
}

QStringList sheetNames(const QStringList &names)
{
    QStringList unique;
    QSet<QString> taken;
    for (int index = 0; index < names.size(); ++index) {
        const QString name = sheetName(names[index], index);
        QString candidate = name;
        for (int copy = 2; taken.contains(candidate.toCaseFolded()); ++copy) {
            const QString mark = u" ("_s + QString::number(copy) + u')';
            candidate = cutWhole(name, sheetNameLimit - mark.size()) + mark;
        }
        taken.insert(candidate.toCaseFolded());
        unique << candidate;
    }
    return unique;
}

} // namespace xlsx
