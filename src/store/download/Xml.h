#pragma once

#include <QList>
#include <QString>

#include <pugixml.hpp>

/// Namespaces on top of pugixml, which knows only prefixed names. It never reads a DTD or an outside entity.
namespace Xml {

struct Name {
    const char *space;
    const char *local;
};

inline constexpr const char *opfNamespace = "http://www.idpf.org/2007/opf";

/// False for a file that is missing, malformed, or too large or too deep to be a document of a book.
bool load(pugi::xml_document &document, const QString &path);

/// The elements of this name directly below a node, in document order.
QList<pugi::xml_node> children(pugi::xml_node parent, Name name);
/// The same at any depth.
QList<pugi::xml_node> descendants(pugi::xml_node ancestor, Name name);

/// The value of an attribute without a namespace; "" when it is absent.
QString attribute(pugi::xml_node element, const char *name);
/// The text inside an element, trimmed.
QString text(pugi::xml_node element);

} // namespace Xml
