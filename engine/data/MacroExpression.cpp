/*
 * Text goes through `Interpolate`, which copies plain parts and hands each braced part to
 * `Evaluate`; that runs one `Evaluator` over it and puts the expression into any `Mistake`. The
 * grammar methods call each other from the loosest binding to the tightest, from `Choice` down to
 * `Operand`, and share one position, `m_at`, that moves only forward. Values come from `Scope` and
 * calls go to `Functions`, both only while `live` is on.
 */
#include "engine/data/MacroExpression.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine::macro {
namespace {

constexpr int kMaxNesting = 64;
constexpr size_t kMaxTextSize = 1 << 20;

bool IsNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

Value FromBool(bool truth) {
    return Value::FromNumber(truth ? 1 : 0);
}

void CheckSize(const std::string& text) {
    if (text.size() > kMaxTextSize) throw Mistake("the text grows too long");
}

// Only two numbers are summed; otherwise the spellings are joined. A variable written as "007"
// plus 1 is 8, but the literal '1' plus 1 is "11", because a quoted literal never acts as a
// number.
Value Add(const Value& left, const Value& right) {
    if (left.IsNumber() && right.IsNumber()) return Value::FromNumber(left.Number() + right.Number());
    std::string joined = left.Text() + right.Text();
    CheckSize(joined);
    return Value::FromString(std::move(joined));
}

// A variable "007" equals the number 7, yet differs from the literal '7', since with one plain
// string the spellings are compared.
bool AreEqual(const Value& left, const Value& right) {
    return left.IsNumber() && right.IsNumber() ? left.Number() == right.Number() : left.Text() == right.Text();
}

Value Apply(std::string_view sign, const Value& left, const Value& right) {
    if (sign == "+") return Add(left, right);
    if (sign == "==") return FromBool(AreEqual(left, right));
    if (sign == "!=") return FromBool(!AreEqual(left, right));
    // The signs from here on need numbers, and `Number()` throws for a plain string.
    const double a = left.Number();
    const double b = right.Number();
    if (sign == "-") return Value::FromNumber(a - b);
    if (sign == "*") return Value::FromNumber(a * b);
    if (sign == "<") return FromBool(a < b);
    if (sign == ">") return FromBool(a > b);
    if (sign == "<=") return FromBool(a <= b);
    if (sign == ">=") return FromBool(a >= b);
    if (b == 0) throw Mistake("division by zero");
    // The remainder takes the sign of the divisor: -1 % 3 is -1 - 3 * floor(-1 / 3) = 2, where
    // `fmod` would give -1.
    return Value::FromNumber(sign == "/" ? a / b : a - b * std::floor(a / b));
}

/// Computes while it parses, by recursive descent: most expressions are short and are met once, so a tree would only
/// cost time. A branch that is not taken is parsed with `live` off, and then nothing in it is looked up or computed.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope, Functions& functions)
        : m_text(text), m_scope(scope), m_functions(functions) {}

    Value Run() {
        Value value = Choice(true);
        SkipSpace();
        if (m_at < m_text.size()) throw Mistake(fmt::format("unexpected '{}'", m_text.substr(m_at)));
        return value;
    }

private:
    using Rule = Value (Evaluator::*)(bool live);

    // Both branches are parsed whatever the condition says, because `m_at` has to get past them.
    // The last branch is a `Choice` again, so a ? b : c ? d : e groups to the right.
    Value Choice(bool live) {
        Value condition = Either(live);
        if (!Take("?")) return condition;
        const bool first = condition.IsTrue();
        Value yes = Nested(&Evaluator::Choice, live && first);
        Expect(":");
        Value no = Nested(&Evaluator::Choice, live && !first);
        return first ? yes : no;
    }

    // The result is 1 or 0, not the operand that decided it. The right side is called first in the
    // `||`, since short-circuiting past it would leave its text unread.
    Value Either(bool live) {
        Value left = Both(live);
        while (Take("or")) left = FromBool(Both(live && !left.IsTrue()).IsTrue() || left.IsTrue());
        return left;
    }

    // `left` is tested again after the right side, because a literal has its value even when not
    // live: in "0 and 1" the right side is still true.
    Value Both(bool live) {
        Value left = Negation(live);
        while (Take("and")) left = FromBool(Negation(live && left.IsTrue()).IsTrue() && left.IsTrue());
        return left;
    }

    // Binds looser than a comparison, so "not a == b" negates the whole of "a == b".
    Value Negation(bool live) {
        return Take("not") ? FromBool(!Nested(&Evaluator::Negation, live).IsTrue()) : Comparison(live);
    }

    // Signs are tried in this order, so "<=" must come before "<", or its "=" would be left over.
    // Comparisons chain from the left: 3 > 2 > 1 becomes 1 > 1, which is 0.
    Value Comparison(bool live) { return Chain({"==", "!=", "<=", ">=", "<", ">"}, &Evaluator::Sum, live); }
    Value Sum(bool live) { return Chain({"+", "-"}, &Evaluator::Product, live); }
    Value Product(bool live) { return Chain({"*", "/", "%"}, &Evaluator::Operand, live); }

    Value Chain(std::initializer_list<std::string_view> signs, Rule operand, bool live) {
        Value left = (this->*operand)(live);
        for (std::string_view sign = TakeAny(signs); !sign.empty(); sign = TakeAny(signs)) {
            const Value right = (this->*operand)(live);
            // Operands that are not live may be empty values, on which `Apply` would throw.
            if (live) left = Apply(sign, left, right);
        }
        return left;
    }

    Value Operand(bool live) {
        if (Take("-")) {
            const Value value = Nested(&Evaluator::Operand, live);
            return live ? Value::FromNumber(-value.Number()) : value;
        }
        if (Take("(")) {
            Value value = Nested(&Evaluator::Choice, live);
            Expect(")");
            return value;
        }
        if (Take("'")) return StringLiteral();
        // At the end of the text the null character fits none of the tests below, so the error is
        // that a value is missing.
        const char next = m_at < m_text.size() ? m_text[m_at] : '\0';
        // This must precede the name test, because `IsNameLetter` accepts digits too.
        if (std::isdigit(static_cast<unsigned char>(next)) || next == '.') return NumberLiteral();
        if (!IsNameLetter(next)) throw Mistake("a value is missing");
        const std::string_view name = Name();
        return Take("(") ? Call(name, live) : Variable(name, live);
    }

    // Starts just behind the opening quote and has no escapes. For 'ab' at the start of the text,
    // `m_at` goes from 1 to 4 and the two letters from 1 on are taken.
    Value StringLiteral() {
        const size_t end = m_text.find('\'', m_at);
        if (end == m_text.npos) throw Mistake("a string is not closed");
        const size_t start = std::exchange(m_at, end + 1);
        return Value::FromString(std::string(m_text.substr(start, end - start)));
    }

    // Reads as far as the number goes and leaves the rest to the caller, so "2x" fails later as an
    // unexpected 'x'. A number too large for a double, such as 1e999, counts as malformed.
    Value NumberLiteral() {
        double number = 0;
        const auto [end, error] = std::from_chars(m_text.data() + m_at, m_text.data() + m_text.size(), number);
        if (error != std::errc()) throw Mistake("a number is malformed");
        m_at = static_cast<size_t>(end - m_text.data());
        return Value::FromNumber(number);
    }

    std::string_view Name() {
        const size_t start = m_at;
        while (m_at < m_text.size() && IsNameLetter(m_text[m_at])) ++m_at;
        return m_text.substr(start, m_at - start);
    }

    Value Variable(std::string_view name, bool live) const {
        // An unknown name is therefore no mistake in a branch that is not taken.
        if (!live) return {};
        const Value* value = m_scope.Find(name);
        if (!value) throw Mistake(fmt::format("unknown variable '{}'", name));
        return *value;
    }

    // Entered behind the opening parenthesis. At least one argument is required, since the loop
    // parses one before it looks for a comma.
    Value Call(std::string_view name, bool live) {
        std::vector<Value> arguments;
        do {
            arguments.push_back(Nested(&Evaluator::Choice, live));
        } while (Take(","));
        Expect(")");
        // The whole expression is passed on, not just this call, so all draws within it continue
        // one random sequence.
        return live ? m_functions.Call(name, arguments, m_text) : Value();
    }

    // Every recursion in the grammar passes through here, which bounds the stack: "((1))" reaches
    // depth 2, and depth 65 throws. A throw leaves `m_depth` raised, which does not matter because
    // it also ends the evaluator.
    Value Nested(Rule rule, bool live) {
        if (++m_depth > kMaxNesting) throw Mistake("the expression is nested too deeply");
        Value value = (this->*rule)(live);
        --m_depth;
        return value;
    }

    void SkipSpace() {
        while (m_at < m_text.size() && static_cast<unsigned char>(m_text[m_at]) <= ' ') ++m_at;
    }

    // Moves past `token` if it comes next; otherwise only white space is skipped. `token` must not
    // be empty.
    bool Take(std::string_view token) {
        SkipSpace();
        if (m_at == m_text.size() || m_text[m_at] != token[0] || !m_text.substr(m_at).starts_with(token)) return false;
        const size_t end = m_at + token.size();
        // A word must end where the token ends, so "or" is not taken from the front of "order".
        const bool splitsName = IsNameLetter(token[0]) && end < m_text.size() && IsNameLetter(m_text[end]);
        if (splitsName) return false;
        m_at = end;
        return true;
    }

    std::string_view TakeAny(std::initializer_list<std::string_view> tokens) {
        for (const std::string_view token : tokens) {
            if (Take(token)) return token;
        }
        return {};
    }

    void Expect(std::string_view token) {
        if (!Take(token)) throw Mistake(fmt::format("'{}' is missing", token));
    }

    std::string_view m_text;
    const Scope& m_scope;
    Functions& m_functions;
    size_t m_at = 0;
    int m_depth = 0;
};

// `text` starts at the opening brace. Braces within quotes do not count: for {'}'} the result is
// 4, not 2.
size_t FindClosingBrace(std::string_view text) {
    bool quoted = false;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\'') quoted = !quoted;
        if (text[at] == '}' && !quoted) return at;
    }
    throw Mistake(fmt::format("a brace or a string is not closed in {}", text));
}

}  // namespace

Value Evaluate(std::string_view expression, const Scope& scope, Functions& functions) {
    try {
        return Evaluator(expression, scope, functions).Run();
    } catch (const Mistake& mistake) {
        throw Mistake(fmt::format("{} in {{{}}}", mistake.what(), expression));
    }
}

// `text` shrinks from the front while `at` counts the plain letters scanned so far. For "x{1+1}"
// the "x" is copied first, then the brace closes at 4, "1+1" gives "2", and the result is "x2".
std::string Interpolate(std::string_view text, const Scope& scope, Functions& functions) {
    std::string result;
    for (size_t at = 0; at < text.size();) {
        const char letter = text[at];
        if (letter != '{' && letter != '}') {
            ++at;
            continue;
        }
        result += text.substr(0, at);
        text.remove_prefix(std::exchange(at, 0));
        const bool doubled = text.size() > 1 && text[1] == letter;
        // A doubled brace stands for one brace, and a lone closing brace stands for itself; only a
        // single opening brace starts an expression.
        if (doubled || letter == '}') {
            result += letter;
            text.remove_prefix(doubled ? 2 : 1);
        } else {
            const size_t end = FindClosingBrace(text);
            result += Evaluate(text.substr(1, end - 1), scope, functions).Text();
            CheckSize(result);
            text.remove_prefix(end + 1);
        }
    }
    result += text;
    return result;
}

}  // namespace engine::macro
