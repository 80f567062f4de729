/*
 * Builds a painter path from SVG-style path text in two passes: the text is first cut into letters
 * and numbers, then a parser walks that list with one index and a command in force. Each step
 * consumes at least one token and adds at most one command's drawing, so the walk ends on any
 * input. The pen position and the start of the subpath are carried from step to step, because
 * relative commands and closing depend on them. A step that cannot finish returns false, which
 * ends the walk and keeps what was drawn before.
 */
#include "ui/design/VectorPath.h"

#include <QPointF>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace vistrel {

namespace {

// One token: a single ASCII letter or a number (an optional sign, digits with an optional
// fraction or a fraction alone, an optional exponent). Everything between tokens is ignored,
// so "1.704.706" is 1.704 and .706 and "1-2" is 1 and −2.
struct Token {
    QChar letter; // null for a number
    double number = 0;
};

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The length of the number starting at `i`, or 0 when none starts there.
qsizetype numberLength(QStringView text, qsizetype i) {
    const qsizetype size = text.size();
    qsizetype j = i;
    if (j < size && (text[j] == u'+' || text[j] == u'-'))
        ++j;
    const qsizetype integerStart = j;
    while (j < size && isDigit(text[j]))
        ++j;
    const bool integerDigits = j > integerStart;
    // The point belongs to the number only when a digit follows, so "5." gives 5 and the point is
    // then skipped as a separator, while ".5" is a number by itself.
    if (j + 1 < size && text[j] == u'.' && isDigit(text[j + 1])) {
        j += 1;
        while (j < size && isDigit(text[j]))
            ++j;
    } else if (!integerDigits) {
        return 0;
    }
    // The exponent is looked at with a second index and accepted only if it has digits. In "2em"
    // the number is 2, and "e" and "m" become letter tokens of their own.
    if (j < size && (text[j] == u'e' || text[j] == u'E')) {
        qsizetype k = j + 1;
        if (k < size && (text[k] == u'+' || text[k] == u'-'))
            ++k;
        if (k < size && isDigit(text[k])) {
            while (k < size && isDigit(text[k]))
                ++k;
            j = k;
        }
    }
    return j - i;
}

std::vector<Token> tokenize(QStringView text) {
    std::vector<Token> tokens;
    // Each turn moves on by one letter, one skipped character or one whole number of at least one
    // character, so the loop cannot stall.
    for (qsizetype i = 0; i < text.size();) {
        if (isAsciiLetter(text[i])) {
            tokens.push_back(Token{text[i]});
            ++i;
            continue;
        }
        const qsizetype length = numberLength(text, i);
        if (length == 0) {
            ++i;
            continue;
        }
        // A number too large for a double, such as "1e999", becomes infinite here and is turned
        // down later by argument().
        tokens.push_back(Token{QChar(), text.mid(i, length).toString().toDouble()});
        i += length;
    }
    return tokens;
}

bool finite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

class Parser {
public:
    explicit Parser(std::vector<Token> tokens)
        : m_tokens(std::move(tokens)) {}

    // Good for one call: the index is not rewound and the path keeps growing. Since m_command
    // starts as 'M', text that opens with numbers is read as an absolute move.
    QPainterPath run() {
        // Each step runs the command in force: a letter is consumed and becomes the command
        // first, a number repeats the one before.
        while (m_index < m_tokens.size()) {
            if (!m_tokens[m_index].letter.isNull()) {
                m_command = m_tokens[m_index].letter;
                ++m_index;
            }
            if (!step())
                break;
        }
        return m_path;
    }

private:
    // The next argument; nothing ends the parse.
    std::optional<double> argument() {
        if (m_index >= m_tokens.size())
            return std::nullopt;
        const Token& token = m_tokens[m_index++];
        // The letter has already been consumed at this point, so it stands in for a zero and is
        // not run as a command afterwards.
        if (!token.letter.isNull())
            return 0.0;
        if (!std::isfinite(token.number))
            return std::nullopt;
        return token.number;
    }

    // Fills `values` with `count` numbers. The check counts tokens of either kind, so "C 1 2 3"
    // fails with three left where six are needed. A false return may leave the array partly
    // written, and the callers then return without reading it.
    bool arguments(double* values, int count) {
        // All or nothing: a command short of numbers draws nothing.
        if (m_index + count > m_tokens.size())
            return false;
        for (int i = 0; i < count; ++i) {
            const std::optional<double> value = argument();
            if (!value)
                return false;
            values[i] = *value;
        }
        return true;
    }

    bool step() {
        const bool relative = m_command == m_command.toLower();
        // Relative commands add their numbers to the pen position and absolute ones to the origin,
        // so the cases below need one formula for both.
        const QPointF base = relative ? m_current : QPointF(0, 0);
        const char kind = m_command.toUpper().toLatin1();
        double v[7];
        switch (kind) {
        case 'M': {
            if (!arguments(v, 2))
                return false;
            const QPointF point = base + QPointF(v[0], v[1]);
            if (!finite(point))
                return false;
            m_path.moveTo(point);
            m_current = m_start = point;
            // Further pairs after a move are lines: "M 1 1 2 2" moves to (1, 1) and draws to (2,
            // 2). The case is kept so that pairs after "m" stay relative.
            m_command = relative ? u'l' : u'L';
            return true;
        }
        case 'L':
            if (!arguments(v, 2))
                return false;
            return lineTo(base + QPointF(v[0], v[1]));
        case 'H':
            if (!arguments(v, 1))
                return false;
            // base.x() is 0 for "H" and the pen's x for "h", whereas y comes from the pen in both
            // cases. "V" below mirrors this.
            return lineTo(QPointF(base.x() + v[0], m_current.y()));
        case 'V':
            if (!arguments(v, 1))
                return false;
            return lineTo(QPointF(m_current.x(), base.y() + v[0]));
        case 'C': {
            if (!arguments(v, 6))
                return false;
            const QPointF c1 = base + QPointF(v[0], v[1]);
            const QPointF c2 = base + QPointF(v[2], v[3]);
            const QPointF end = base + QPointF(v[4], v[5]);
            if (!finite(c1) || !finite(c2) || !finite(end))
                return false;
            m_path.cubicTo(c1, c2, end);
            m_current = end;
            return true;
        }
        case 'A':
            if (!arguments(v, 7))
                return false;
            return arcTo(v[0], v[1], v[2], v[3] != 0, v[4] != 0, base + QPointF(v[5], v[6]));
        case 'Z':
            m_path.closeSubpath();
            // The pen returns to where the subpath began, so a relative command after closing is
            // measured from there.
            m_current = m_start;
            // Closing takes no numbers, but a number repeats the command in force. Without this
            // skip, a number after "Z" would be met again at every step and run() would not end.
            if (m_index < m_tokens.size() && m_tokens[m_index].letter.isNull())
                ++m_index;
            return true;
        default:
            // Moving on is what lets run() finish when numbers follow an unknown command. It may
            // leave the index one past the end, which the comparisons with the token count allow
            // for.
            ++m_index;
            return true;
        }
    }

    bool lineTo(QPointF point) {
        // Finite arguments can still add up to infinity when the base is huge, so the sum is
        // tested as well.
        if (!finite(point))
            return false;
        m_path.lineTo(point);
        m_current = point;
        return true;
    }

    // The endpoint-to-centre conversion of SVG 1.1's implementation notes, each quarter turn
    // (or less) drawn as one cubic.
    bool arcTo(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep,
               QPointF end) {
        rx = std::abs(rx);
        ry = std::abs(ry);
        if (!finite(end))
            return false;
        // The formulas below divide by both radii, so a flat ellipse is replaced by a straight
        // line.
        if (rx == 0 || ry == 0 || end == m_current)
            return lineTo(end);
        const double phi = rotationDegrees * std::numbers::pi / 180;
        const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
        const QPointF start = m_current;
        const double dx = (start.x() - end.x()) / 2, dy = (start.y() - end.y()) / 2;
        // Half the chord, turned into the ellipse's own axes. With the midpoint as origin, the
        // start lies at (x1, y1) and the end at (-x1, -y1).
        const double x1 = cosPhi * dx + sinPhi * dy;
        const double y1 = -sinPhi * dx + cosPhi * dy;
        const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
        // Above 1 the ellipse is too small to touch both ends, and it is enlarged in proportion
        // until it just does. From (0, 0) to (10, 0) with both radii 3 and no rotation, x1 is -5
        // and lambda 25/9, so the radii become 5.
        if (lambda > 1) {
            rx *= std::sqrt(lambda);
            ry *= std::sqrt(lambda);
        }
        const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // Once the radii were enlarged the numerator should be zero, and rounding may push it just
        // below; the clamp keeps the square root real.
        double coefficient =
            denominator > 0 ? std::sqrt(std::max(0.0, numerator / denominator)) : 0;
        if (!std::isfinite(coefficient))
            coefficient = 0;
        // Two ellipses of this size pass through both ends, with centres on opposite sides of the
        // chord. The sign chooses between them from the two flags.
        if (largeArc == sweep)
            coefficient = -coefficient;
        const double cx1 = coefficient * rx * y1 / ry;
        const double cy1 = -coefficient * ry * x1 / rx;
        const double cx = cosPhi * cx1 - sinPhi * cy1 + (start.x() + end.x()) / 2;
        const double cy = sinPhi * cx1 + cosPhi * cy1 + (start.y() + end.y()) / 2;
        const auto angle = [](double ux, double uy, double vx, double vy) {
            return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
        };
        const double theta1 = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
        double delta = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
        // The angle comes back between -π and π, while the sweep flag demands a direction. With
        // `sweep` set, -90° becomes 270°, the long way round to the same point.
        if (sweep && delta < 0)
            delta += 2 * std::numbers::pi;
        else if (!sweep && delta > 0)
            delta -= 2 * std::numbers::pi;
        if (!std::isfinite(delta) || !std::isfinite(theta1))
            return false;
        // A sweep of 270° gives three pieces of 90°. The minimum of one keeps the division below
        // valid for a sweep of zero.
        const int pieces = std::max(1, int(std::ceil(std::abs(delta) / (std::numbers::pi / 2))));
        const double piece = delta / pieces;
        // The length of a cubic's handles relative to the tangent: about 0.5523 for a quarter
        // turn. It takes the sign of the piece, so the handles also point the right way when the
        // angle decreases.
        const double factor = 4.0 / 3.0 * std::tan(piece / 4);
        const auto pointAt = [&](double t) {
            return QPointF(cx + rx * cosPhi * std::cos(t) - ry * sinPhi * std::sin(t),
                           cy + rx * sinPhi * std::cos(t) + ry * cosPhi * std::sin(t));
        };
        const auto tangentAt = [&](double t) {
            return QPointF(-rx * cosPhi * std::sin(t) - ry * sinPhi * std::cos(t),
                           -rx * sinPhi * std::sin(t) + ry * cosPhi * std::cos(t));
        };
        double t = theta1;
        QPointF from = start;
        for (int i = 0; i < pieces; ++i) {
            const double next = t + piece;
            // The last piece ends on the requested point itself, not on a computed one, so
            // rounding leaves no gap before the next command.
            const QPointF to = i + 1 == pieces ? end : pointAt(next);
            const QPointF c1 = from + factor * tangentAt(t);
            const QPointF c2 = to - factor * tangentAt(next);
            // Pieces already added stay in the path when a later one fails.
            if (!finite(c1) || !finite(c2) || !finite(to))
                return false;
            m_path.cubicTo(c1, c2, to);
            from = to;
            t = next;
        }
        m_current = end;
        return true;
    }

    std::vector<Token> m_tokens;
    std::size_t m_index = 0;
    QChar m_command = u'M';
    QPointF m_current{0, 0};
    QPointF m_start{0, 0};
    QPainterPath m_path;
};

} // namespace

QPainterPath parseVectorPath(QStringView data) {
    return Parser(tokenize(data)).run();
}

} // namespace vistrel
