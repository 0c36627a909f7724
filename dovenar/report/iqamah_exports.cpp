#include "dovenar/report/iqamah_exports.h"

#include "common/zone_rule.h"
#include "dovenar/report/exports.h"

static const std::int64_t kSecondsPerDay = 86400;
static const double kSecondsPerHour = 3600.0;

void AppendLocalDateTime(std::int64_t instant, std::int32_t offsetMinutes, std::string* out)
{
    char local[32], offset[12];
    FormatLocalDateTime(instant, offsetMinutes, local);
    FormatUtcOffset(offsetMinutes, offset);
    out->push_back('"');
    out->append(local);
    out->append(offset);
    out->push_back('"');
}

void AppendIqamahJson(const IqamahDay& iqamah, std::string* out)
{
    out->append(",\"iqamah\":{");
    for (int i = 0; i < kTimesPerDay; ++i) {
        if (i) out->push_back(',');
        out->push_back('"');
        out->append(kTimeKeys[i]);
        out->append("\":");
        if (iqamah.has[i])
            AppendLocalDateTime(iqamah.instant[i], iqamah.offsetMinutes[i], out);
        else
            out->append("null");
    }
    out->push_back('}');
    if (iqamah.jumuahCount == 0) return;
    out->append(",\"jumuah\":[");
    for (int i = 0; i < iqamah.jumuahCount; ++i) {
        if (i) out->push_back(',');
        AppendLocalDateTime(iqamah.jumuah[i], iqamah.jumuahOffsetMinutes[i], out);
    }
    out->push_back(']');
}

double HoursOfDay(const DayTimes& day, std::int64_t instant, std::int32_t offsetMinutes)
{
    std::int64_t local = instant + (std::int64_t)offsetMinutes * 60;
    return (double)(local - DaysFromCivil(day.year, day.month, day.day) * kSecondsPerDay) / kSecondsPerHour;
}
