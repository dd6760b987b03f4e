#pragma once

// Made-up participant lists for the pool benchmarks: GBK names of two or three characters
// followed by an 11-digit mobile number, one per line with CR LF.

#include "platform/text_codec.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <random>
#include <vector>

namespace benchdata {

inline std::vector<QByteArray> characters(const char* utf8) {
    std::vector<QByteArray> out;
    for (const QChar c : QString::fromUtf8(utf8))
        out.push_back(codec::fromUnicode(QString(c)));
    return out;
}

// About 15 bytes per line on average; lines are written with CR LF.
inline QByteArray participantList(int lines, unsigned seed = 20261212) {
    const std::vector<QByteArray> surnames =
        characters("王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋"
                   "蔡余杜叶程苏魏吕丁任沈姚卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段"
                   "雷侯龙史陶黎贺顾毛郝龚邵万钱严覃武戴莫孔向汤");
    const std::vector<QByteArray> given =
        characters("伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀霞平刚桂英华玉兰萍红建国文辉力鹏飞云志宇浩"
                   "然晨阳欣怡梓轩子涵雨婷佳琪思远博文俊杰嘉怡");
    std::mt19937 rng(seed);
    QByteArray out;
    out.reserve(qsizetype(lines) * 17);
    for (int i = 0; i < lines; ++i) {
        out += surnames[rng() % surnames.size()];
        out += given[rng() % given.size()];
        if (rng() % 2)
            out += given[rng() % given.size()];
        out += '1';
        out += char('3' + rng() % 7);
        char digits[10];
        for (char& d : digits)
            d = char('0' + rng() % 10);
        out.append(digits, 9);
        out += "\r\n";
    }
    return out;
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace benchdata
