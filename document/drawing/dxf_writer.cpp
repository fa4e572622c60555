// The DXF writer: group codes and values, one per line, in the order the format's reference gives.

#include "document/drawing/dxf_writer.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <functional>
#include <tuple>
#include <vector>

#include <charconv>
#include <cmath>

#include "document/project/project_file.h"

namespace {

// The STYLE table defines this name, while the header's $TEXTSTYLE and each TEXT refer to it, so
// they all take it from here.
constexpr const char* kTextStyle = "TUBULAO";

// Collects the file's bytes and hands out its handles. What is written goes through group(), which
// puts the code on its own line, followed by the value on the next; a value that held a line break
// would shift each pair after it. One instance must write all the objects that take new handles,
// since the counter lives in it.
class DxfOut {
public:
    // The value goes out as it stands, without escaping, so this is for the format's own words and
    // for names already fit for the file; free text goes through text().
    void pair(int code, const char* value) {
        group(code);
        m_bytes.append(value);
        m_bytes.append('\n');
    }
    void pair(int code, const QByteArray& value) { pair(code, value.constData()); }
    void text(int code, const QString& value) {
        group(code);
        for (const QChar c : value) {
            const int byte = ToCp1252(c);
            // Control characters are escaped too, not just those outside the code page: a raw line
            // feed would end the value early and turn the rest into a group code. As an example of
            // the escape, U+2265 is written \U+2265, its hexadecimal digits padded to four.
            if (byte >= 0x20 && byte != 0x7f) {
                m_bytes.append(char(byte));
            } else {
                m_bytes.append(
                    QStringLiteral("\\U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper().toLatin1());
            }
        }
        m_bytes.append('\n');
    }
    void integer(int code, long long value) { pair(code, QByteArray::number(value)); }
    // The shortest decimal that reads back to the same double, never in the locale's digits, never
    // with an exponent (which some readers refuse).
    void number(int code, double value) {
        // The comparison with zero also catches -0, which would otherwise be printed as "-0". NaN
        // and the infinities have no decimal form a reader could take, so they become 0 as well.
        if (value == 0 || !std::isfinite(value)) {
            value = 0;
        }
        // Room for any double in fixed notation: the largest has 309 digits before the point, and
        // the smallest need somewhat over 320 characters, which leaves space for the terminator
        // set below.
        char buffer[400];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        *result.ptr = '\0';
        pair(code, buffer);
    }
    // The coordinates of one point sit ten codes apart: code 10 writes x as 10, y as 20 and z as
    // 30, and code 11 writes 11, 21 and 31. The drawing is flat, so z is 0.
    void point(int code, DrawingPoint p) {
        number(code, p.x);
        number(code + 10, p.y);
        number(code + 20, 0);
    }
    // A new handle, written with `code` (5 for most objects).
    QByteArray handle(int code = 5) {
        const QByteArray h = newHandle();
        pair(code, h);
        return h;
    }
    // Handles are upper-case hexadecimal counted up from 20. Those fixed in advance end at 1F, so
    // a generated one cannot repeat them; a new fixed handle must stay below 20 as well.
    QByteArray newHandle() { return QByteArray::number(m_next++, 16).toUpper(); }
    // Looks at the next handle without taking it, so it is the first free one only once no more
    // objects will be written.
    QByteArray nextHandle() const { return QByteArray::number(m_next, 16).toUpper(); }
    QByteArray& bytes() { return m_bytes; }

private:
    // Codes are padded on the left to three characters: 0 becomes two spaces and a 0, while 100
    // fills the width.
    void group(int code) {
        m_bytes.append(QByteArray::number(code).rightJustified(3, ' '));
        m_bytes.append('\n');
    }
    QByteArray m_bytes;
    unsigned m_next = 0x20;  // the handles below are the ones fixed here
};

// Handles fixed in advance, since records point at them before they are written.
const QByteArray kModelRecord = "1A", kPaperRecord = "1B", kRootDictionary = "C", kGroupDictionary = "D",
                 kLayoutDictionary = "E", kModelLayout = "1E", kPaperLayout = "1F";

// Opens a section; each one needs its EndSection before the next begins.
void Section(DxfOut& out, const char* name) {
    out.pair(0, "SECTION");
    out.pair(2, name);
}

void EndSection(DxfOut& out) {
    out.pair(0, "ENDSEC");
}

// A record of a symbol table: its name and, where others point at it before it is written, its handle fixed
// in advance (empty: the next one).
struct SymbolRecord {
    const char* name;
    QByteArray handle = {};
};

// What the records of one symbol table share.
struct SymbolTable {
    const char* type;                 // the table's name and its records' type
    // May stay null only for a table without records, as VIEW and UCS are here, since it is
    // written once for each record.
    const char* subclass = nullptr;   // the records' own subclass
    int handleCode = 5;               // the dimension styles write theirs with 105
    bool flags = true;                // the standard flags (70) after each name; the block records have none
    // Only the DIMSTYLE table uses this, to add a subclass marker and a count of its own.
    std::function<void()> head = {};  // what the table itself says after its count
};

// A symbol table: its head, then each record's common head (its handle, the table as its owner, its
// subclasses, its name and flags) followed by what `fields` writes of the record, and ENDTAB.
void WriteTable(DxfOut& out, const SymbolTable& table, const std::vector<SymbolRecord>& records = {},
                const std::function<void(std::size_t record)>& fields = {}) {
    out.pair(0, "TABLE");
    out.pair(2, table.type);
    // The table takes its handle before its records do, and keeps it so that they can name it as
    // owner. VPORT, the first table written, gets 20, and its one record gets 21 with owner 20.
    const QByteArray owner = out.handle();
    out.pair(330, "0");
    out.pair(100, "AcDbSymbolTable");
    out.integer(70, qsizetype(records.size()));
    if (table.head) {
        table.head();
    }
    for (std::size_t r = 0; r < records.size(); ++r) {
        out.pair(0, table.type);
        // A fixed handle is written as given and leaves the counter alone; otherwise the record
        // takes the next one. Either way the table's own handle code is used.
        if (records[r].handle.isEmpty()) {
            out.handle(table.handleCode);
        } else {
            out.pair(table.handleCode, records[r].handle);
        }
        out.pair(330, owner);
        out.pair(100, "AcDbSymbolTableRecord");
        out.pair(100, table.subclass);
        out.pair(2, records[r].name);
        if (table.flags) {
            out.integer(70, 0);
        }
        if (fields) {
            fields(r);
        }
    }
    out.pair(0, "ENDTAB");
}

// Takes no handles itself. `handseed` must be above every handle in the file, so it has to come
// from the writer of the other sections after they are finished.
void Header(DxfOut& out, const DrawingBox& box, const QByteArray& handseed) {
    Section(out, "HEADER");
    out.pair(9, "$ACADVER");
    out.pair(1, "AC1015");
    out.pair(9, "$DWGCODEPAGE");
    out.pair(3, "ANSI_1252");
    out.pair(9, "$INSBASE");
    out.point(10, {0, 0});
    out.pair(9, "$EXTMIN");
    out.point(10, {box.left, box.bottom});
    out.pair(9, "$EXTMAX");
    out.point(10, {box.right, box.top});
    out.pair(9, "$TEXTSTYLE");
    out.pair(7, kTextStyle);
    out.pair(9, "$CLAYER");
    out.pair(8, "0");
    out.pair(9, "$MEASUREMENT");
    out.integer(70, 1);
    out.pair(9, "$INSUNITS");
    out.integer(70, 6);  // metres
    out.pair(9, "$HANDSEED");
    out.pair(5, handseed);
    EndSection(out);
}

void Tables(DxfOut& out, const DrawingBox& box) {
    Section(out, "TABLES");

    // The active view, set so that the drawing opens centred and whole: its centre is the middle
    // of the extent, and codes 40 and 41 give its height and its ratio of width to height.
    WriteTable(out, {"VPORT", "AcDbViewportTableRecord"}, {{"*Active"}}, [&](std::size_t) {
        out.point(10, {0, 0});
        out.number(11, 1);
        out.number(21, 1);
        out.number(12, (box.left + box.right) / 2);
        out.number(22, (box.bottom + box.top) / 2);
        out.number(13, 0);
        out.number(23, 0);
        out.number(14, 1);
        out.number(24, 1);
        out.number(15, 1);
        out.number(25, 1);
        out.point(16, {0, 0});
        out.number(36, 1);
        out.point(17, {0, 0});
        // The height that shows the whole drawing at a ratio of 1.6, plus a tenth and 1 m of
        // margin. A drawing 20 by 10 m needs max(10, 12.5) = 12.5, which gives 14.75. The added
        // metre keeps the view from having no height when the drawing is a single point.
        out.number(40, std::max(box.height(), box.width() / 1.6) * 1.1 + 1);
        out.number(41, 1.6);
        out.number(42, 50);
        out.number(43, 0);
        out.number(44, 0);
        out.number(50, 0);
        out.number(51, 0);
        out.integer(71, 0);
        out.integer(72, 1000);
        out.integer(73, 1);
        out.integer(74, 3);
        out.integer(75, 0);
        out.integer(76, 0);
        out.integer(77, 0);
        out.integer(78, 0);
    });

    // Named rather than passed in place, because the callback looks up each record's name again by
    // its index.
    const std::vector<SymbolRecord> ltypes = {{"ByBlock"}, {"ByLayer"}, {"Continuous"}};
    WriteTable(out, {"LTYPE", "AcDbLinetypeTableRecord"}, ltypes, [&](std::size_t r) {
        out.pair(3, std::strcmp(ltypes[r].name, "Continuous") == 0 ? "Solid line" : "");
        out.integer(72, 65);
        out.integer(73, 0);
        out.number(40, 0);
    });

    // Two lists in step: colours[r] belongs to layers[r], so whatever is added to one must be
    // added to the other. Layer 0 comes first; the header names it as current and the blocks lie
    // on it.
    std::vector<SymbolRecord> layers = {{"0"}};
    std::vector<int> colours = {7};
    for (const DrawingLayerStyle& style : DrawingLayers()) {
        layers.push_back({style.name});
        colours.push_back(style.aciColour);
    }
    WriteTable(out, {"LAYER", "AcDbLayerTableRecord"}, layers, [&](std::size_t r) {
        out.integer(62, colours[r]);
        out.pair(6, "Continuous");
        out.integer(370, -3);
    });

    // Both styles get the same fields, so the record's index is not needed.
    WriteTable(out, {"STYLE", "AcDbTextStyleTableRecord"}, {{"Standard"}, {kTextStyle}}, [&](std::size_t) {
        out.number(40, 0);  // the height each text gives
        out.number(41, 1);
        out.number(50, 0);
        out.integer(71, 0);
        out.number(42, 0.25);
        out.pair(3, "arial.ttf");
        out.pair(4, "");
    });

    WriteTable(out, {"VIEW"});
    WriteTable(out, {"UCS"});
    WriteTable(out, {"APPID", "AcDbRegAppTableRecord"}, {{"ACAD"}});
    WriteTable(out,
               {.type = "DIMSTYLE",
                .subclass = "AcDbDimStyleTableRecord",
                .handleCode = 105,
                .head =
                    [&] {
                        out.pair(100, "AcDbDimStyleTable");
                        out.integer(71, 0);
                    }},
               {{"Standard"}});

    // In the order of the two block records below, as the callback picks by index. Each record
    // points at its layout here, and the layout points back at its record in Objects; the two
    // links must agree.
    const QByteArray layouts[] = {kModelLayout, kPaperLayout};
    WriteTable(out, {.type = "BLOCK_RECORD", .subclass = "AcDbBlockTableRecord", .flags = false},
               {{"*Model_Space", kModelRecord}, {"*Paper_Space", kPaperRecord}},
               [&](std::size_t r) { out.pair(340, layouts[r]); });
    EndSection(out);
}

void Blocks(DxfOut& out) {
    Section(out, "BLOCKS");
    // Both blocks are written empty: the drawing's entities go into the ENTITIES section and
    // belong to model space through their owner handle. BLOCK and ENDBLK are separate objects,
    // each with a handle of its own but with the same block record as owner.
    for (const auto& [name, owner, paper] :
         {std::tuple{"*Model_Space", kModelRecord, false}, std::tuple{"*Paper_Space", kPaperRecord, true}}) {
        out.pair(0, "BLOCK");
        out.handle();
        out.pair(330, owner);
        out.pair(100, "AcDbEntity");
        // Code 67 marks what lies in paper space; model space is the default and leaves it out.
        if (paper) {
            out.integer(67, 1);
        }
        out.pair(8, "0");
        out.pair(100, "AcDbBlockBegin");
        out.pair(2, name);
        out.integer(70, 0);
        out.point(10, {0, 0});
        out.pair(3, name);
        out.pair(1, "");
        out.pair(0, "ENDBLK");
        out.handle();
        out.pair(330, owner);
        out.pair(100, "AcDbEntity");
        if (paper) {
            out.integer(67, 1);
        }
        out.pair(8, "0");
        out.pair(100, "AcDbBlockEnd");
    }
    EndSection(out);
}

// The head that all entities share, ending with the subclass marker, after which the caller must
// write that subclass's own fields at once. The layer's name has to be one the LAYER table lists,
// so both come from the drawing's layer styles.
void Entity(DxfOut& out, const char* type, DrawingLayer layer, const char* subclass) {
    out.pair(0, type);
    out.handle();
    out.pair(330, kModelRecord);
    out.pair(100, "AcDbEntity");
    out.pair(8, LayerStyle(layer).name);
    out.pair(100, subclass);
}

void Entities(DxfOut& out, const Drawing& drawing) {
    Section(out, "ENTITIES");
    for (const DrawingLine& l : drawing.lines) {
        Entity(out, "LINE", l.layer, "AcDbLine");
        out.point(10, l.a);
        out.point(11, l.b);
    }
    for (const DrawingCircle& c : drawing.circles) {
        Entity(out, "CIRCLE", c.layer, "AcDbCircle");
        out.point(10, c.centre);
        out.number(40, c.radius);
    }
    for (const DrawingPolyline& p : drawing.polylines) {
        Entity(out, "LWPOLYLINE", p.layer, "AcDbPolyline");
        // The count comes before the vertices and must equal the number of pairs that follow.
        out.integer(90, qsizetype(p.points.size()));
        // A closed outline is told by this flag, so the first point is not repeated at the end.
        out.integer(70, p.closed ? 1 : 0);
        for (const DrawingPoint& point : p.points) {
            // An LWPOLYLINE vertex has only x and y, so point(), which adds a z, does not serve
            // here.
            out.number(10, point.x);
            out.number(20, point.y);
        }
    }
    for (const DrawingText& t : drawing.texts) {
        Entity(out, "TEXT", t.layer, "AcDbText");
        out.point(10, t.at);
        out.number(40, t.height);
        out.text(1, t.text);
        out.pair(7, kTextStyle);
        // Left, centre and right become 0, 1 and 2, the values of code 72.
        const int align = t.align == TextAlign::Left ? 0 : t.align == TextAlign::Centre ? 1 : 2;
        // With any alignment but left, readers place the text by the second point, code 11, and
        // not by code 10, so the anchor is repeated there. Left is the default and needs neither
        // code.
        if (align != 0) {
            out.integer(72, align);
            out.point(11, t.at);
        }
        // TEXT carries its subclass marker twice; the vertical alignment would follow this second
        // one, and leaving it out keeps the text on its baseline.
        out.pair(100, "AcDbText");
    }
    EndSection(out);
}

// The root dictionary leads to the group and layout dictionaries, and the latter to the two
// layouts. All of these have fixed handles, so they can be named before they are written, and
// nothing here moves the counter.
void Objects(DxfOut& out) {
    Section(out, "OBJECTS");
    out.pair(0, "DICTIONARY");
    out.pair(5, kRootDictionary);
    out.pair(330, "0");
    out.pair(100, "AcDbDictionary");
    out.integer(281, 1);
    out.pair(3, "ACAD_GROUP");
    out.pair(350, kGroupDictionary);
    out.pair(3, "ACAD_LAYOUT");
    out.pair(350, kLayoutDictionary);

    out.pair(0, "DICTIONARY");
    out.pair(5, kGroupDictionary);
    out.pair(330, kRootDictionary);
    out.pair(100, "AcDbDictionary");
    out.integer(281, 1);

    out.pair(0, "DICTIONARY");
    out.pair(5, kLayoutDictionary);
    out.pair(330, kRootDictionary);
    out.pair(100, "AcDbDictionary");
    out.integer(281, 1);
    out.pair(3, "Model");
    out.pair(350, kModelLayout);
    out.pair(3, "Layout1");
    out.pair(350, kPaperLayout);

    // For each layout: its name, its handle, the block record it shows and its place among the
    // tabs, Model being 0 and Layout1 being 1. The names and handles repeat the entries of the
    // layout dictionary above and must match them.
    for (const auto& [name, handle, record, order] : {std::tuple{"Model", kModelLayout, kModelRecord, 0},
                                                      std::tuple{"Layout1", kPaperLayout, kPaperRecord, 1}}) {
        out.pair(0, "LAYOUT");
        out.pair(5, handle);
        out.pair(330, kLayoutDictionary);
        out.pair(100, "AcDbPlotSettings");
        out.pair(1, "");
        out.pair(2, "none_device");
        out.pair(4, "");
        out.pair(6, "");
        for (const int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49}) {
            out.number(code, 0);
        }
        out.number(140, 0);
        out.number(141, 0);
        out.number(142, 1);
        out.number(143, 1);
        out.integer(70, 688);
        out.integer(72, 1);  // millimetres on paper
        out.integer(73, 0);
        out.integer(74, 5);
        out.pair(7, "");
        out.integer(75, 16);
        out.number(147, 1);
        out.number(148, 0);
        out.number(149, 0);
        out.pair(100, "AcDbLayout");
        out.pair(1, name);
        out.integer(70, 1);
        out.integer(71, order);
        out.number(10, 0);
        out.number(20, 0);
        out.number(11, 420);
        out.number(21, 297);
        out.point(12, {0, 0});
        out.point(14, {0, 0});
        out.point(15, {0, 0});
        out.number(146, 0);
        out.point(13, {0, 0});
        out.point(16, {1, 0});
        out.point(17, {0, 1});
        out.integer(76, 0);
        // A second 330, apart from the owner written above: within AcDbLayout it names the
        // layout's block record.
        out.pair(330, record);
    }
    EndSection(out);
}

}  // namespace

// Builds the sections out of file order: the body first, then the head, which is put before it
// when the two are joined.
QByteArray DxfBytes(const Drawing& drawing) {
    DrawingBox box = drawing.extent();
    if (box.empty) {
        // An empty drawing gets the origin as its extent, so that the header's limits and the
        // view's centre are computed from a real point.
        box.add({0, 0});
    }
    // The header names the next free handle, known only when everything else is written.
    DxfOut body;
    Tables(body, box);
    Blocks(body);
    Entities(body, drawing);
    Objects(body);
    body.pair(0, "EOF");
    DxfOut head;
    // Only now has the body taken its last handle, so its next one can serve as $HANDSEED.
    Header(head, box, body.nextHandle());
    // An empty section, in its place between HEADER and TABLES.
    Section(head, "CLASSES");
    EndSection(head);
    return head.bytes() + body.bytes();
}
