/*
 * Turns a path string into a QPainterPath in two stages: a regular expression cuts the text into
 * commands and numbers, then a reader walks the tokens and draws. The reader holds on to the last
 * command, so further numbers repeat it. It also carries the current point, the subpath's start
 * and the last control point from step to step.
 */
#include "path_data.h"

#include <QList>
#include <QRegularExpression>

namespace {

struct Token {
    QChar command; // null for a number
    double number = 0;
};

QList<Token> tokensOf(QStringView text)
{
    // A number ends where a second point or a minus sign begins: "3.6l6.85-6.85" gives 3.6, l,
    // 6.85 and -6.85. Spaces and commas match nothing and are passed over.
    static const QRegularExpression pattern(QStringLiteral(R"([MmLlHhVvCcSsZz]|-?\d*\.?\d+(?:e-?\d+)?)"));
    QList<Token> tokens;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QStringView piece = it.next().capturedView();
        if (piece.front().isLetter() && piece.size() == 1)
            tokens.append({ piece.front() });
        else
            tokens.append({ QChar(), piece.toDouble() });
    }
    return tokens;
}

// How many numbers each command takes.
int arityOf(QChar command)
{
    switch (command.toUpper().unicode()) {
    case 'M':
    case 'L':
        return 2;
    case 'H':
    case 'V':
        return 1;
    case 'C':
        return 6;
    case 'S':
        return 4;
    default:
        return 0;
    }
}

class PathReader {
public:
    explicit PathReader(QList<Token> tokens)
        : tokens(std::move(tokens))
    { }

    QPainterPath read()
    {
        while (at < tokens.size()) {
            if (!tokens[at].command.isNull()) {
                command = tokens[at++].command;
                if (command.toUpper() == u'Z') {
                    close();
                    continue;
                }
            } else if (command.toUpper() == u'Z') {
                ++at; // a stray number after a close
                continue;
            }
            // A short set of numbers is dropped whole: "L1 2 3" draws to (1, 2) and skips the 3.
            // When this fails, either a command was just taken or a number is next, so the loop
            // still moves forward.
            if (!haveNumbers(arityOf(command))) {
                skipNumbers();
                continue;
            }
            step();
        }
        return path;
    }

private:
    bool haveNumbers(int count) const
    {
        if (at + count > tokens.size())
            return false;
        for (int i = at; i < at + count; ++i)
            if (!tokens[i].command.isNull())
                return false;
        return true;
    }

    void skipNumbers()
    {
        while (at < tokens.size() && tokens[at].command.isNull())
            ++at;
    }

    double n(int i) const { return tokens[at + i].number; }
    QPointF pair(int i, QPointF base) const { return base + QPointF(n(i), n(i + 1)); }

    // After a close the next drawing starts from the start of the closed subpath.
    void startIfNeeded()
    {
        if (needsMove)
            path.moveTo(p);
        needsMove = false;
    }

    void close()
    {
        path.closeSubpath();
        p = s;
        k = p;
        // The move waits until something is drawn, since an M may follow and bring its own.
        needsMove = true;
    }

    void step()
    {
        const bool relative = command.isLower();
        // Fixed for the whole step, so all points of a relative curve count from the same place:
        // from (10, 10), "c1 2 3 4 5 6" gives (11, 12), (13, 14) and (15, 16).
        const QPointF b = relative ? p : QPointF();
        bool curve = false;
        switch (command.toUpper().unicode()) {
        case 'M':
            p = pair(0, b);
            path.moveTo(p);
            needsMove = false;
            s = p;
            // More pairs after a move are lines: "M0 0 5 5" draws a line to (5, 5).
            command = relative ? u'l' : u'L';
            at += 2;
            break;
        case 'L':
            startIfNeeded();
            p = pair(0, b);
            path.lineTo(p);
            at += 2;
            break;
        case 'H':
            startIfNeeded();
            p.setX(b.x() + n(0));
            path.lineTo(p);
            at += 1;
            break;
        case 'V':
            startIfNeeded();
            p.setY(b.y() + n(0));
            path.lineTo(p);
            at += 1;
            break;
        case 'C': {
            startIfNeeded();
            const QPointF c1 = pair(0, b), c2 = pair(2, b), end = pair(4, b);
            path.cubicTo(c1, c2, end);
            k = c2;
            p = end;
            curve = true;
            at += 6;
            break;
        }
        case 'S': {
            startIfNeeded();
            // Mirrors the last control point through the current point: p (10, 10) and k (8, 6)
            // give (12, 14).
            const QPointF c1 = 2 * p - k, c2 = pair(0, b), end = pair(2, b);
            path.cubicTo(c1, c2, end);
            k = c2;
            p = end;
            curve = true;
            at += 4;
            break;
        }
        default:
            ++at;
            break;
        }
        // After a step that is no curve there is nothing to mirror, so a following S gets p itself
        // as its first control point.
        if (!curve)
            k = p;
    }

    QList<Token> tokens;
    qsizetype at = 0;
    // Numbers ahead of any command are read as a move.
    QChar command = u'M';
    QPointF p, s, k;
    bool needsMove = false;
    QPainterPath path;
};

} // namespace

QPainterPath parsePathData(QStringView text) { return PathReader(tokensOf(text)).read(); }
