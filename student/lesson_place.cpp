// The section being run. Layer: student. Uses student/lesson_place.h only.
#include "student/lesson_place.h"

LessonFile g_lesson;
