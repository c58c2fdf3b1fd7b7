"""Courses generated from a keyboard's data."""


def build(course):
    raise NotImplementedError(course.name)
