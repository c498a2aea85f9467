/*
 * Turns a tree of data elements into a prototype: a tree of objects with their components, which a
 * `Template` then owns. Building walks the elements, expands macros and follows includes, and
 * queues each element beside the object or component it speaks of. Values are loaded only
 * afterwards, in the order of the queue, so a later element wins: an included file comes first,
 * then the `<Include>` that names it, then the overrides inside that. A mistake at the root makes
 * the whole build fail, while one further down is reported and passed over.
 */
#include "engine/templates/Template.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"

namespace engine {
namespace {

std::string FileName(std::string_view path) {
    // "menus/Main" gives "Main". Without a slash, `rfind` returns npos, which wraps to 0 when 1 is
    // added, and the whole path is kept.
    return std::string(path.substr(path.rfind('/') + 1));
}

/// Moves the attributes that are fields of an object into an element of their own.
DataNode TakeObjectFields(DataNode& element) {
    // Keeps the file and line, so that a report about a moved attribute still points to where it
    // was written.
    DataNode taken{.name = "Object", .file = element.file, .line = element.line};
    std::erase_if(element.attributes, [&](const DataAttribute& attribute) {
        // Of `<Image width="40" color="#ffffff">`, the width is taken because the object has such
        // a field, and the color stays with the component.
        if (!ObjectFields().FindAttribute(attribute.name)) return false;
        taken.attributes.push_back(attribute);
        return true;
    });
    return taken;
}

std::string TakeAttribute(DataNode& element, std::string_view name) {
    // Copied before the attribute that holds the text is erased.
    std::string value(element.Get(name));
    std::erase_if(element.attributes, [&](const DataAttribute& attribute) { return attribute.name == name; });
    return value;
}

/// Builds a prototype in two rounds. The first makes the objects and components and gathers the elements that speak of
/// each; the second, with every name known, sets the fields.
class PrototypeBuilder {
public:
    std::unique_ptr<Object> Build(const DataNode& root, std::string_view path) {
        std::unique_ptr<Object> prototype = Object::CreateOutside(FileName(path));
        if (!AddFile(*prototype, root, {})) return nullptr;
        SetFields();
        return prototype;
    }

private:
    // An object may have several of these, from its own element, an include and overrides. They
    // are loaded in the order in which they were added.
    struct ObjectSource {
        Object& object;
        DataNode element;
    };

    struct ComponentSource {
        Component& component;
        /// The element that added it, and then those that override it.
        std::vector<DataNode> elements;
    };

    bool AddFile(Object& object, const DataNode& root, const std::vector<DataAttribute>& arguments) {
        const auto importer = [](std::string_view path) { return Resources().LoadData(path); };
        DataNode expanded = ExpandMacros(root, importer, arguments);
        // Notes `root` and not the expanded copy, because `CanInclude` compares addresses with
        // what `LoadData` returns. It must be noted before the element is examined, as the root
        // may itself be an `<Include>`. Since it is taken off again afterwards, a template may be
        // included twice side by side, but not within itself.
        m_openFiles.push_back(&root);
        const bool sound = DescribesObject(expanded) && Fill(object, std::move(expanded));
        m_openFiles.pop_back();
        return sound;
    }

    /// Reports why not.
    bool DescribesObject(const DataNode& element) const {
        if (element.name == "Include") return CanInclude(element);
        if (element.name == "Object" || FindComponentType(element.name)) return true;
        element.Report(fmt::format("unknown component <{}>", element.name));
        return false;
    }

    bool CanInclude(const DataNode& include) const {
        const std::string_view path = include.Get("template");
        if (!Resources().HasTemplate(path)) {
            include.Report(fmt::format("unknown template \"{}\"", path));
            return false;
        }
        const DataNode* root = Resources().LoadData(path).get();
        if (std::ranges::find(m_openFiles, root) != m_openFiles.end()) {
            include.Report(fmt::format("the template \"{}\" includes itself", path));
            return false;
        }
        // `FillFromInclude` dereferences the loaded root without a test and relies on this one.
        return root != nullptr;
    }

    bool Fill(Object& object, DataNode element) {
        if (element.name == "Include") return FillFromInclude(object, std::move(element));

        std::vector<DataNode> children = std::exchange(element.children, {});
        if (const ComponentType* type = FindComponentType(element.name)) {
            AddObjectFields(object, TakeObjectFields(element));
            // Children that the component reads itself go back into its element, and the rest
            // become objects or components below. The partition is stable, so both groups keep the
            // order of the file: of A, r1, B, r2, where the component knows r1 and r2, it gets r1,
            // r2, and A, B remain.
            const auto others = std::ranges::stable_partition(
                children, [&](const DataNode& child) { return type->fields.FindChildren(child.name) != nullptr; });
            std::move(children.begin(), others.begin(), std::back_inserter(element.children));
            children.erase(children.begin(), others.begin());
            m_components.push_back({type->AddTo(object), {std::move(element)}});
        } else {
            AddObjectFields(object, std::move(element));
        }
        for (DataNode& child : children) AddChild(object, std::move(child));
        return true;
    }

    bool FillFromInclude(Object& object, DataNode include) {
        const std::string path = TakeAttribute(include, "template");
        DataNode fields = TakeObjectFields(include);
        // The weakest source of a name: a name on the included root replaces it, and one on the
        // `<Include>` replaces that in turn. An object that already has a name, such as the
        // prototype's root, keeps it here.
        if (object.Name().empty()) object.SetName(FileName(path));
        // With the path and the object's fields taken out, the attributes left over are the
        // arguments for the file's macros.
        const bool sound = AddFile(object, *Resources().LoadData(path), include.attributes);
        // Queued after the file's own elements, so that the values on the `<Include>` prevail.
        AddObjectFields(object, std::move(fields));
        Amend(object, std::move(include.children));
        return sound;
    }

    void AddObjectFields(Object& object, DataNode element) {
        // Names cannot wait for the second round: overrides go by them.
        if (element.Find("name")) object.SetName(TakeAttribute(element, "name"));
        m_objects.push_back({object, std::move(element)});
    }

    void AddChild(Object& parent, DataNode element) {
        if (!DescribesObject(element)) return;
        if (const ComponentType* type = BareComponent(element)) {
            // The element stays whole: its attributes and children are all left to the component's
            // table, and none go to the parent object.
            m_components.push_back({type->AddTo(parent), {std::move(element)}});
        } else {
            Fill(Object::Create({}, &parent), std::move(element));
        }
    }

    /// The type of an element that stands for a component of the enclosing object.
    static const ComponentType* BareComponent(const DataNode& element) {
        // `<Image>` adds to the object around it, while `<Image name="Icon">` becomes a child
        // object that has an Image.
        return element.Find("name") ? nullptr : FindComponentType(element.name);
    }

    /// Applies the children of an `<Include>` or `<Override>`.
    void Amend(Object& object, std::vector<DataNode> elements) {
        for (DataNode& element : elements) {
            if (element.name == "Override") {
                Override(object, std::move(element));
            } else if (ComponentSource* existing = FindComponent(object, BareComponent(element))) {
                // No second component is added. The element joins those of the existing one and is
                // loaded after them.
                existing->elements.push_back(std::move(element));
            } else {
                AddChild(object, std::move(element));
            }
        }
    }

    void Override(Object& included, DataNode element) {
        const std::string path = TakeAttribute(element, "path");
        // The exact path comes first, so that an object of the same name deeper down cannot take
        // its place. An empty path matches nothing and is reported.
        Object* target = path.empty() ? nullptr : included.Find(path);
        if (!target && !path.empty()) target = included.FindBelow(path);
        if (!target) return element.Report(fmt::format("no object \"{}\" to override", path));

        std::vector<DataNode> children = std::exchange(element.children, {});
        AddObjectFields(*target, std::move(element));
        // Paths of nested overrides start from `target`, no longer from the included root.
        Amend(*target, std::move(children));
    }

    ComponentSource* FindComponent(const Object& object, const ComponentType* type) {
        const auto found = std::ranges::find_if(m_components, [&](const ComponentSource& source) {
            return source.component.Type() == type && &source.component.GetObject() == &object;
        });
        // Points into the vector, so it is good only until the next component is added.
        return found == m_components.end() ? nullptr : &*found;
    }

    /// Objects go first, since a component may react to the rectangle that it finds.
    void SetFields() {
        for (auto& [object, element] : m_objects) ObjectFields().Load(&object, {&element, 1}, object);
        for (auto& [component, elements] : m_components) {
            component.Type()->fields.Load(&component, elements, component.GetObject());
        }
        // A loop of its own, since a check may look at other components, which must have been
        // loaded by then.
        for (auto& [component, elements] : m_components) {
            // The last element is the outermost one that touched the component, so reports point
            // there.
            component.Type()->fields.RunChecks(component, elements.back());
        }
    }

    std::vector<const DataNode*> m_openFiles;
    std::vector<ObjectSource> m_objects;
    std::vector<ComponentSource> m_components;
};

}  // namespace

std::unique_ptr<Template> Template::Build(const DataNode& root, std::string_view path) {
    std::unique_ptr<Object> prototype = PrototypeBuilder().Build(root, path);
    // The constructor is private, which puts it out of reach of `std::make_unique`.
    return std::unique_ptr<Template>(prototype ? new Template(std::move(prototype)) : nullptr);
}

}  // namespace engine
