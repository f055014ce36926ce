/*
 * Reads an unpacked book in two steps: the container document names the package document, and that
 * one yields the identifier, title and cover references. Each document is parsed from the book
 * folder and then copied to the work folder. Cover references become an ordered list of paths that
 * may or may not exist; choosing among them is left to the caller.
 */
#include "store/download/EpubPackage.h"

#include "platform/Files.h"
#include "platform/TextCodecs.h"
#include "store/StorageLayout.h"
#include "store/download/Xml.h"

namespace {

constexpr const char *containerNamespace = "urn:oasis:names:tc:opendocument:xmlns:container";
constexpr const char *dcNamespace = "http://purl.org/dc/elements/1.1/";

// Matching on local names finds the elements whatever namespace or prefix the package uses.
constexpr const char *coverImageQuery =
    "//*[local-name()='manifest']/*[local-name()='item'][@properties='cover-image']/@href";
constexpr const char *coverMetaQuery = "//*[local-name()='meta'][@name='cover']/@content";
constexpr const char *itemByIdQuery = "//*[local-name()='manifest']/*[local-name()='item'][@id=$id]/@href";

QString evaluate(const pugi::xml_document &document, const char *query, const QString &id = {})
{
    pugi::xpath_variable_set variables;
    // The id comes from the book, so it is bound as a variable; pasted into the query, a quote in
    // it would break the expression. Queries without $id ignore it.
    variables.set("id", id.toUtf8().constData());
    return QString::fromStdString(pugi::xpath_query(query, &variables).evaluate_string(document));
}

QStringList metadataTexts(const pugi::xml_document &package, const char *name)
{
    QStringList texts;
    for (const pugi::xml_node metadata :
         Xml::children(package.document_element(), {Xml::opfNamespace, "metadata"})) {
        for (const pugi::xml_node element : Xml::children(metadata, {dcNamespace, name}))
            texts << Xml::text(element);
    }
    return texts;
}

QString loadEpubContainer(const pugi::xml_document &container)
{
    // Of several rootfile elements, the first counts.
    return Xml::attribute(Xml::descendants(container, {containerNamespace, "rootfile"}).value(0),
                          "full-path");
}

EpubPackage loadEpubOPF(const pugi::xml_document &document, const QString &bookFolder,
                        const QString &rootfile)
{
    // The values follow the order of the struct's fields. Identifiers are joined without a
    // separator, so "urn:a" and "urn:b" become "urn:aurn:b".
    EpubPackage package{metadataTexts(document, "identifier").join(""),
                        metadataTexts(document, "title").value(0), evaluate(document, coverImageQuery)};
    // This is the id of a manifest item, not a path, and needs a second lookup to give the href.
    const QString coverId = evaluate(document, coverMetaQuery);
    for (const QString &href :
         {package.coverHref, coverId.isEmpty() ? "" : evaluate(document, itemByIdQuery, coverId)}) {
        const QString decoded = Text::decodeURIComponent(href).value_or(href);
        // With rootfile "OPS/book.opf" and href "my%20cover.png", the candidates are
        // "OEBPS/my%20cover.png" and then "OPS/my cover.png". A rootfile without a folder makes
        // the book folder the base. The same path can appear twice.
        for (const auto &path : {StorageLayout::below(bookFolder, "OEBPS", href),
                                 StorageLayout::below(bookFolder, rootfile.section('/', 0, -2), decoded)}) {
            // A reference that leads out of the book folder is dropped.
            if (path)
                package.coverCandidates << *path;
        }
    }
    return package;
}

} // namespace

std::optional<EpubPackage> EpubPackage::read(const QString &bookFolder, const QString &workFolder)
{
    const auto load = [&](pugi::xml_document &document, const QString &name) {
        const auto path = StorageLayout::below(bookFolder, name);
        if (!path || !Xml::load(document, *path))
            return false;
        // The copy is never read back, so what earlier books left in the work folder cannot get in the way.
        Files::copy(*path, *StorageLayout::below(workFolder, name));
        // Success depends on the parse alone; a failed copy does not stop the reading.
        return true;
    };
    pugi::xml_document container, package;
    if (!load(container, "META-INF/container.xml"))
        return std::nullopt;
    const QString rootfile = loadEpubContainer(container);
    if (!load(package, rootfile))
        return std::nullopt;
    return loadEpubOPF(package, bookFolder, rootfile);
}
