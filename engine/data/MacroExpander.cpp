/*
 * Expands a tree written in the macro language into a plain tree. ExpandContent walks the children
 * of an element and hands each to a directive, a macro call or a plain copy, which come back to it
 * for any body they have to expand. A Context carries the output node, the variables in view and
 * the current macro call down this recursion. A Mistake ends only the work inside the nearest
 * Guarded, while LimitReached ends the run and leaves what has been built so far.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/data/DataNode.h"
#include "engine/data/MacroExpression.h"
#include "engine/data/Words.h"

namespace engine {
namespace {

using macro::Mistake;
using macro::Scope;

// Bounds how deep calls of ExpandContent nest, which is what stops a macro that calls itself
// without end.
constexpr int kMaxDepth = 200;
// Counts visits, not authored elements: a child in a loop counts again in each round. It is also
// the largest count that a single <for> may ask for.
constexpr size_t kMaxSteps = 1'000'000;
// 64 MiB, summed over all interpolated text of the run, including values that only go into
// variables.
constexpr size_t kMaxTextBytes = 64 << 20;

/// Ends the whole expansion: going on after a runaway loop or recursion would only run into the limit again.
struct LimitReached {
    // Points into the source tree or an imported one. Run catches the exception while both are
    // still alive.
    const DataNode& where;
    std::string_view problem;
};

/// What becomes of an `<else>`, going by the element before it.
enum class Else { Stray, Kept, Dropped };

/// A macro call in progress: what `<content/>` stands for, and the variables that it sees.
struct Call {
    // The calling element; its children and text are what <content/> expands.
    const DataNode& element;
    const Scope& scope;
    // The call around this one, or null. It is in force again while the content of this one is
    // expanded.
    const Call* outer;
};

/// Where expanded elements go, and what they see.
struct Context {
    DataNode& output;
    Scope& scope;
    const Call* call;
    int depth;

    // Changes the variables in view and nothing else, so the output still goes to the same node.
    Context With(Scope& inner) const { return {output, inner, call, depth}; }
};

const std::string& Require(const DataNode& element, std::string_view attribute) {
    const std::string* value = element.Find(attribute);
    if (!value) throw Mistake(fmt::format("<{}> needs '{}'", element.name, attribute));
    return *value;
}

void AllowOnly(const DataNode& element, std::initializer_list<std::string_view> known) {
    for (const DataAttribute& attribute : element.attributes) {
        if (std::ranges::find(known, attribute.name) == known.end()) {
            throw Mistake(fmt::format("<{}> has no attribute '{}'", element.name, attribute.name));
        }
    }
}

// Keeps file and line, so that mistakes found later in the expanded tree still point at the
// authored element.
DataNode EmptyCopy(const DataNode& element) {
    return {element.name, {}, {}, {}, element.file, element.line};
}

// Holds the state of one run: the macros and imports known so far, the mistakes already reported
// and the counts towards the limits. It keeps references to the importer and the arguments, which
// must outlive it.
class Expander {
public:
    Expander(const DataImporter& importer, const std::vector<DataAttribute>& arguments)
        : m_importer(importer), m_arguments(arguments) {}

    DataNode Run(const DataNode& root) {
        DataNode result = EmptyCopy(root);
        Scope scope;
        try {
            // The root's attributes come last, so that they can use the file's parameters.
            Guarded(root, [&] { ExpandContent(root, {result, scope, nullptr, 0}); });
            Guarded(root, [&] { CopyAttributes(root, result, scope); });
            ReportUndeclaredArguments(root);
        } catch (const LimitReached& limit) {
            limit.where.Report(limit.problem);
        }
        return result;
    }

private:
    // Mistakes are caught around each child, so a faulty child is lost without its parent or
    // siblings. What the work had already added to the output stays. LimitReached is not a Mistake
    // and passes through.
    template <class Work>
    void Guarded(const DataNode& element, Work work) {
        try {
            work();
        } catch (const Mistake& mistake) {
            // Once is enough for an element inside a loop.
            if (m_reported.insert(&element).second) element.Report(mistake.what());
        }
    }

    // The context is taken by value, so the raised depth holds for this level and those below, not
    // for the caller.
    void ExpandContent(const DataNode& parent, Context context) {
        if (++context.depth > kMaxDepth) throw LimitReached{parent, "macros are nested too deeply"};
        CountStep(parent);
        Else nextElse = Else::Stray;
        for (const DataNode& child : parent.children) {
            CountStep(child);
            // Resetting the state for each child ties an <else> to the element directly before it.
            // Anything between it and the <if>, even another <else>, makes it stray.
            const Else thisElse = std::exchange(nextElse, Else::Stray);
            Guarded(child, [&] {
                if (child.name == "if") {
                    nextElse = Else::Dropped;  // A faulty test drops both branches.
                    if (!ExpandIf(child, context)) nextElse = Else::Kept;
                } else if (child.name == "else") {
                    AllowOnly(child, {});
                    if (thisElse == Else::Stray) throw Mistake("<else> does not follow an <if>");
                    if (thisElse == Else::Kept) ExpandBlock(child, context);
                } else {
                    ExpandElement(child, context);
                }
            });
        }
        // Comes after the children, so the text can use variables that a <let> among them has
        // defined.
        if (!parent.text.empty()) context.output.text += Interpolate(parent, parent.text, context.scope);
    }

    // Gives the block a scope of its own, so what is declared inside ends with it.
    void ExpandBlock(const DataNode& block, const Context& context) {
        Scope scope(&context.scope);
        ExpandContent(block, context.With(scope));
    }

    // Built-in names are tested before macros, so a macro named "for" would never be called. A
    // name that is neither is copied to the output.
    void ExpandElement(const DataNode& element, const Context& context) {
        const std::string_view name = element.name;
        if (name == "let") return Declare(element, context.scope);
        if (name == "param") return DeclareParameters(element, context.scope);
        if (name == "for") return ExpandFor(element, context);
        if (name == "import") return Import(element, context);
        if (name == "content") return ExpandCallerContent(context);
        if (name == "macro") {
            // A later macro of the same name replaces the earlier one. The definition must be
            // expanded before its first use, since until then the name counts as a plain element.
            // Macros are not tied to a scope: one defined inside a block can still be called after
            // it.
            m_macros[Require(element, "name")] = &element;
        } else if (const auto macro = m_macros.find(name); macro != m_macros.end()) {
            ExpandCall(*macro->second, element, context);
        } else {
            CopyElement(element, context);
        }
    }

    void CopyElement(const DataNode& element, const Context& context) {
        DataNode copy = EmptyCopy(element);
        // Attributes go first and the copy joins the output last, so a mistake in an attribute
        // leaves out the whole element.
        CopyAttributes(element, copy, context.scope);
        copy.children.reserve(element.children.size());
        ExpandBlock(element, {copy, context.scope, context.call, context.depth});
        context.output.children.push_back(std::move(copy));
    }

    void CopyAttributes(const DataNode& element, DataNode& copy, const Scope& scope) {
        copy.attributes.reserve(element.attributes.size());
        for (const auto& [name, value] : element.attributes) {
            copy.attributes.push_back({name, Interpolate(element, value, scope)});
        }
    }

    void Declare(const DataNode& element, Scope& scope) {
        // Goes in written order, so with a="2" b="{a}" the second variable can use the first.
        for (const auto& [name, value] : element.attributes) scope.Define(name, Interpolate(element, value, scope));
    }

    void DeclareParameters(const DataNode& element, Scope& scope) {
        for (const auto& [name, fallback] : element.attributes) {
            const auto given = std::ranges::find(m_arguments, name, &DataAttribute::name);
            if (given == m_arguments.end()) {
                scope.Define(name, Interpolate(element, fallback, scope));
            } else {
                // A given value is taken as it is, without interpolation, and the default is then
                // not evaluated at all.
                scope.Define(name, given->value);
                m_usedArguments.push_back(name);
            }
        }
    }

    // Must run after the expansion, because a <param> may stand in an imported file and is noted
    // only when it is reached.
    void ReportUndeclaredArguments(const DataNode& root) const {
        for (const DataAttribute& argument : m_arguments) {
            if (std::ranges::find(m_usedArguments, argument.name) == m_usedArguments.end()) {
                root.Report(fmt::format("no <param> declares '{}'", argument.name));
            }
        }
    }

    bool ExpandIf(const DataNode& element, const Context& context) {
        AllowOnly(element, {"test"});
        // A mistake thrown here skips the return, so the caller's state stays at Dropped and the
        // <else> is left out too.
        const bool holds = Compute(element, "test", context.scope).IsTrue();
        if (holds) ExpandBlock(element, context);
        return holds;
    }

    void ExpandFor(const DataNode& loop, const Context& context) {
        AllowOnly(loop, {"var", "count", "in", "index"});
        // The two negations are equal when both attributes are there or both are missing.
        if (!loop.Find("count") == !loop.Find("in")) throw Mistake("<for> needs either 'count' or 'in'");
        loop.Find("count") ? ExpandCounted(loop, context) : ExpandListed(loop, context);
    }

    void ExpandCounted(const DataNode& loop, const Context& context) {
        // A count of 2.7 gives two rounds; zero or less gives none.
        const double count = std::floor(Compute(loop, "count", context.scope).Number());
        // Tested before the loop, so that the count is sure to fit the int that numbers the
        // rounds.
        if (count > kMaxSteps) throw Mistake("<for> repeats too often");
        for (int round = 0; round < count; ++round) {
            // A fresh scope for each round keeps variables declared in one round out of the next.
            Scope scope(&context.scope);
            if (const std::string* name = loop.Find("var")) scope.Define(*name, std::to_string(round));
            ExpandRound(loop, round, context.With(scope));
        }
    }

    void ExpandListed(const DataNode& loop, const Context& context) {
        const auto names = SplitWords(Require(loop, "var"));
        const std::string list = Interpolate(loop, loop.Get("in"), context.scope);
        // Several names or a semicolon make the list a table of rows. With var="a b" and in="1 2;
        // 3 4" there are two rounds, first a=1 and b=2, then a=3 and b=4. With var="x", in="a b c"
        // gives three rounds, but in="a b; c" gives two, with x as "a b" and then "c".
        const bool isTable = names.size() > 1 || list.find(';') != list.npos;
        int round = 0;
        for (const std::string_view untrimmed : SplitWords(list, isTable ? ";" : kWhiteSpace)) {
            const std::string_view row = TrimSpace(untrimmed);
            // Empty rows, such as the one after a closing semicolon, are skipped and do not raise
            // the index.
            if (row.empty()) continue;
            const auto cells = names.size() == 1 ? std::vector{row} : SplitWords(row);
            if (cells.size() != names.size()) {
                // Ends the loop at this row; the output of the rows before it stays.
                throw Mistake(fmt::format("the row '{}' does not have {} values", row, names.size()));
            }
            Scope scope(&context.scope);
            for (size_t i = 0; i < names.size(); ++i) scope.Define(names[i], std::string(cells[i]));
            ExpandRound(loop, round++, context.With(scope));
        }
    }

    void ExpandRound(const DataNode& loop, int round, const Context& context) {
        if (const std::string* index = loop.Find("index")) context.scope.Define(*index, std::to_string(round));
        // The caller has already made a scope for this round, so the body needs no further one.
        ExpandContent(loop, context);
    }

    void ExpandCall(const DataNode& macro, const DataNode& element, const Context& context) {
        // Nested in the scope of the call, so the macro's body also sees the variables in view
        // where it is called.
        Scope scope(&context.scope);
        for (const auto& [name, value] : element.attributes) {
            if (!macro.Find(name)) throw Mistake(fmt::format("<{}> has no parameter '{}'", element.name, name));
            // Arguments are worked out in the caller's scope, so they do not see each other.
            scope.Define(name, Interpolate(element, value, context.scope));
        }
        for (const auto& [name, fallback] : macro.attributes) {
            // Defaults are worked out in the new scope, after the arguments: for a macro with
            // w="10" h="{w}", a call with w="5" gets h as "5".
            if (name != "name" && !element.Find(name)) scope.Define(name, Interpolate(macro, fallback, scope));
        }
        // Lives in this stack frame, which is long enough, as the contexts that point to it are
        // used only during the expansion below.
        const Call call{element, context.scope, context.call};
        ExpandContent(macro, {context.output, scope, &call, context.depth});
    }

    void ExpandCallerContent(const Context& context) {
        const Call* call = context.call;
        if (!call) throw Mistake("<content/> is outside a macro");
        // Content sees the variables of the place where it was written, not the parameters of the
        // macro that receives it.
        Scope scope(&call->scope);
        if (const DataNode& caller = call->element; !TrimSpace(caller.text).empty()) {
            // Mistakes in the text are to be reported where it was written.
            context.output.file = caller.file;
            context.output.line = caller.line;
        }
        // Goes on with the outer call, so a <content/> inside the passed content means that of the
        // macro around it. With the current call it would expand itself until the depth limit.
        ExpandContent(call->element, {context.output, scope, call->outer, context.depth});
    }

    void Import(const DataNode& element, const Context& context) {
        AllowOnly(element, {"file"});
        const std::string path = Interpolate(element, Require(element, "file"), context.scope);
        // Paths that differ only in case count as the same file, though the importer gets the path
        // as written.
        std::string key = LowerCase(path);
        if (m_imports.contains(key)) return;
        const std::shared_ptr<const DataNode> imported = m_importer ? m_importer(path) : nullptr;
        if (!imported) throw Mistake(fmt::format("cannot import '{}'", path));
        // Noted before the expansion, so files that import each other do not go round in circles.
        // A failed import is not noted and is tried again the next time.
        m_imports.emplace(std::move(key), imported);
        // The children and text of the imported root expand in place, and its variables land in
        // the importing scope. The root's own name and attributes are not used.
        ExpandContent(*imported, context);
    }

    /// For attributes that are an expression as a whole, with or without braces.
    macro::Value Compute(const DataNode& element, std::string_view attribute, const Scope& scope) {
        const std::string_view text = Require(element, attribute);
        // True only when the first closing brace is the last character, so "{a}" is evaluated
        // directly. "{a} + {b}" is interpolated first: with 1 and 2 it becomes "1 + 2", which is
        // then evaluated.
        if (text.starts_with('{') && text.find('}') == text.size() - 1) {
            return macro::Evaluate(text.substr(1, text.size() - 2), scope, m_functions);
        }
        return macro::Evaluate(Interpolate(element, text, scope), scope, m_functions);
    }

    std::string Interpolate(const DataNode& element, std::string_view text, const Scope& scope) {
        std::string result = macro::Interpolate(text, scope, m_functions);
        // All interpolation in this class comes through here, so that the total is complete.
        m_textBytes += result.size();
        if (m_textBytes > kMaxTextBytes) throw LimitReached{element, "the file expands to too much text"};
        return result;
    }

    // ExpandContent counts the parent as well as each child, so rounds of a loop with an empty
    // body use up steps too.
    void CountStep(const DataNode& element) {
        if (++m_steps > kMaxSteps) throw LimitReached{element, "the file expands to too many elements"};
    }

    const DataImporter& m_importer;
    const std::vector<DataAttribute>& m_arguments;
    std::vector<std::string_view> m_usedArguments;
    /// Also keeps alive the nodes that macros and variable names point into.
    std::unordered_map<std::string, std::shared_ptr<const DataNode>> m_imports;
    // The keys are views of the "name" attributes, so the defining nodes must stay in place for
    // the whole run.
    std::unordered_map<std::string_view, const DataNode*> m_macros;
    // Holds source elements by address, which is the same in each round of a loop and each call of
    // a macro.
    std::unordered_set<const DataNode*> m_reported;
    macro::Functions m_functions;
    size_t m_steps = 0;
    size_t m_textBytes = 0;
};

}  // namespace

// Each call starts with a new Expander, so macros, imports and counts do not carry over from one
// file to the next.
DataNode ExpandMacros(const DataNode& root, const DataImporter& importer, const std::vector<DataAttribute>& arguments) {
    return Expander(importer, arguments).Run(root);
}

}  // namespace engine
