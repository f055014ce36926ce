/*
 * Loads XML within limits and finds elements by namespace and local name. load checks the shape
 * once, and hasName, which serves both children and descendants, relies on those limits for its
 * walk up the ancestors.
 */
#include "store/download/Xml.h"

#include <QFileInfo>

#include <string_view>

namespace {

constexpr qint64 largestDocument = 16 << 20;
constexpr int deepestNesting = 32;
constexpr int mostAttributes = 64;

/// The search for an element's namespace passes every attribute above it, which must not take hours.
struct ShapeCheck : pugi::xml_tree_walker {
    // Returning false ends the traversal, which makes load fail. The root element has depth 0.
    bool for_each(pugi::xml_node &node) override
    {
        return depth() <= deepestNesting &&
               std::distance(node.attributes_begin(), node.attributes_end()) <= mostAttributes;
    }
};

// For opf:item the walk upwards looks for xmlns:opf, for a plain item it looks for xmlns. The
// nearest declaration decides; without one the element does not match.
bool hasName(pugi::xml_node element, Xml::Name name)
{
    const std::string_view qualified = element.name();
    const size_t colon = qualified.find(':');
    const bool prefixed = colon != std::string_view::npos;
    if (qualified.substr(prefixed ? colon + 1 : 0) != name.local)
        return false;
    const std::string declaration = prefixed ? "xmlns:" + std::string(qualified.substr(0, colon)) : "xmlns";
    for (pugi::xml_node scope = element; scope; scope = scope.parent()) {
        if (const pugi::xml_attribute space = scope.attribute(declaration.c_str()))
            return std::string_view(space.value()) == name.space;
    }
    return false;
}

} // namespace

namespace Xml {

bool load(pugi::xml_document &document, const QString &path)
{
    const QFileInfo file(path);
    ShapeCheck shape;
    // The size is checked before the parser reads the file into memory.
    return file.isFile() && file.size() <= largestDocument &&
           document.load_file(path.toStdWString().c_str()) && document.traverse(shape);
}

QList<pugi::xml_node> children(pugi::xml_node parent, Name name)
{
    QList<pugi::xml_node> found;
    for (const pugi::xml_node child : parent.children()) {
        if (hasName(child, name))
            found << child;
    }
    return found;
}

QList<pugi::xml_node> descendants(pugi::xml_node ancestor, Name name)
{
    QList<pugi::xml_node> found;
    // The predicate never accepts a node, so find_node visits the whole subtree in document order.
    ancestor.find_node([&](pugi::xml_node node) {
        if (hasName(node, name))
            found << node;
        return false;
    });
    return found;
}

QString attribute(pugi::xml_node element, const char *name)
{
    // A null element gives "" as well.
    return QString::fromUtf8(element.attribute(name).value());
}

QString text(pugi::xml_node element)
{
    // Takes the first text child only, so text after a nested element is left out.
    return QString::fromUtf8(element.text().get()).trimmed();
}

} // namespace Xml
