#!/usr/bin/python3
"""Writes the seed inputs of the list-import fuzz targets (csv, xlsx, xlsx_sheet,
imported_columns) into tests/fuzz/corpus/. Needs openpyxl (Debian: python3-openpyxl)."""
import io
import os
import zipfile

import openpyxl

here = os.path.dirname(os.path.abspath(__file__))
corpus = os.path.join(here, "..", "corpus")


def write(target, name, data):
    folder = os.path.join(corpus, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def piece(data):
    assert len(data) <= 255
    return bytes([len(data)]) + data


# csv: an option byte (bit 0: a .txt list), then the file.
CSV = b"\x00"
TXT = b"\x01"
write("csv", "comma_utf8", CSV + "工号,姓名,部门\r\n1001,张三,\"研发,一部\"\r\n1002,李四,\"说\"\"好\"\"\"\r\n".encode())
write("csv", "semicolon_bom", CSV + b"\xef\xbb\xbf" + "a;b;c\n1;\"x\ny\";3\n".encode())
write("csv", "tab_gbk", CSV + "姓名\t部门\n王五\t销售\n".encode("gbk"))
write("csv", "utf16le", CSV + "\ufeffname,dept\r\nAnn,\"R&D\"\r\n".encode("utf-16-le"))
write("csv", "utf16be", CSV + "\ufeffx;y\r\n1;2\r\n".encode("utf-16-be"))
write("csv", "text_lines", TXT + "张三\r\n李四\n\n王五\r赵六".encode())
write("csv", "text_gbk", TXT + "张三\n李四\n".encode("gbk"))
write("csv", "binary", CSV + b"PK\x03\x04\x00\x00")

# imported_columns: an option byte (bit 0: a built table), then the record or the table.
write("imported_columns", "record", b"\x00" + "工号\t姓名\r\n1001\t张三\r\n1002\t李四\r\n".encode("gbk"))
write("imported_columns", "record_mismatch", b"\x00" + b"a\tb\r\n1\r\n")
write("imported_columns", "built", b"\x01\x02" + piece(b"id") + piece(b"na\tme") + b"\x02"
      + piece(b"1") + piece(b"x\r\ny") + piece(b"") + piece(b"z"))


def workbook(fill):
    book = openpyxl.Workbook()
    fill(book)
    out = io.BytesIO()
    book.save(out)
    return out.getvalue()


def plain(book):
    sheet = book.active
    sheet.title = "名单"
    sheet.append(["工号", "姓名", "部门"])
    sheet.append([13800000001, "张三", "研发"])
    sheet.append([1002, "李四", None])


def rich(book):
    import datetime
    sheet = book.active
    sheet["A1"] = "合并"
    sheet.merge_cells("A1:B2")
    sheet["C3"] = datetime.date(2024, 1, 31)
    sheet["D5"] = 0.30000000000000004
    sheet["E5"] = "=1+1"
    second = book.create_sheet("第二页")
    second.append(["a", "b"])


# xlsx: a byte choosing the sheet, then the file.
books = {"plain": workbook(plain), "rich": workbook(rich)}
for name, data in books.items():
    write("xlsx", name, b"\x00" + data)
write("xlsx", "rich_second_sheet", b"\x01" + books["rich"])
write("xlsx", "not_a_zip", b"\x00" + b"name,dept\n")

# xlsx_sheet: options (bit 0: 1904 dates), a chunk size, the shared strings and styles parts
# (each a length byte and up to 255 bytes), then the worksheet part; taken from the workbooks.
for name, data in books.items():
    with zipfile.ZipFile(io.BytesIO(data)) as package:
        parts = package.namelist()
        shared = package.read("xl/sharedStrings.xml") if "xl/sharedStrings.xml" in parts else b""
        styles = package.read("xl/styles.xml")
        sheet = package.read("xl/worksheets/sheet1.xml")
    write("xlsx_sheet", name, b"\x00\x07" + piece(shared[:255]) + piece(styles[:255]) + sheet)
write("xlsx_sheet", "inline_and_shared",
      b"\x01\x03" + piece(b'<sst><si><t>A</t></si><si><r><t>B</t></r><r><t>C</t></r>'
                          b'<rPh><t>x</t></rPh></si></sst>')
      + piece(b'<styleSheet><cellXfs><xf numFmtId="14"/><xf numFmtId="0"/></cellXfs></styleSheet>')
      + b'<worksheet><sheetData><row r="2"><c r="A2" t="s"><v>1</v></c>'
        b'<c r="C2" t="inlineStr"><is><t>in</t></is></c><c r="D2" s="0"><v>45000.5</v></c>'
        b'<c r="E2" t="b"><v>1</v></c><c r="F2" t="str"><f>X</f><v>y</v></c></row>'
        b'</sheetData><mergeCells><mergeCell ref="A2:B3"/></mergeCells></worksheet>')
