"""The layer check on small trees: what it refuses, what it names instead, and what it lets by."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(__file__), '..', '..', 'tools', 'check-feature-layers')


def tree(test, files):
    """A source root holding `files` (path: text) in a folder of its own, gone after `test`."""
    folder = tempfile.TemporaryDirectory()
    test.addCleanup(folder.cleanup)
    root = folder.name
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as out:
            out.write(text)
    return root


ALPHA = {
    'features/alpha/sources.cmake': '# What the others may include.\nfeature_callable(\n  alpha_screens.h\n  data/alpha.h\n)\n',
    'features/alpha/alpha_screens.h': '#pragma once\n',
    'features/alpha/data/alpha.h': '#pragma once\n',
    'features/alpha/inner.h': '#pragma once\n',
    'features/alpha/inner.cpp': '#include "inner.h"\n#include "features/alpha/data/alpha.h"\n',
}


def check(root, *more):
    done = subprocess.run([sys.executable, CHECKER, root, *more], capture_output=True, text=True)
    return done.returncode, done.stdout


class FeatureLayers(unittest.TestCase):
    def test_a_feature_may_include_what_another_offers(self):
        root = tree(self, {**ALPHA, 'features/beta/beta.cpp':
                     '#include "features/alpha/alpha_screens.h"\n#include "features/alpha/data/alpha.h"\n'})
        code, out = check(root)
        self.assertEqual(code, 0, out)
        self.assertIn('2 callable headers', out)

    def test_an_inner_header_of_another_feature_is_refused_with_the_header_to_use(self):
        root = tree(self, {**ALPHA, 'features/beta/beta.cpp': '#include "features/alpha/inner.h"\n'})
        code, out = check(root)
        self.assertEqual(code, 1)
        self.assertIn('features/beta/beta.cpp includes features/alpha/inner.h, which alpha does not offer: '
                      'use features/alpha/alpha_screens.h', out)

    def test_a_relative_include_into_another_feature_is_refused_too(self):
        root = tree(self, {**ALPHA, 'features/beta/beta.cpp': '#include "../alpha/inner.h"\n'})
        code, out = check(root)
        self.assertEqual(code, 1)
        self.assertIn('features/beta/beta.cpp includes ../alpha/inner.h, which alpha does not offer', out)

    def test_the_core_includes_no_feature_not_even_what_it_offers(self):
        root = tree(self, {**ALPHA, 'core/kit/kit.cpp': '#include "features/alpha/alpha_screens.h"\n'})
        code, out = check(root)
        self.assertEqual(code, 1)
        self.assertIn('core/kit/kit.cpp includes the feature header features/alpha/alpha_screens.h: '
                      'the core sees no feature', out)

    def test_a_header_named_callable_must_exist(self):
        root = tree(self, {**ALPHA, 'features/gamma/sources.cmake': 'feature_callable(gamma_screens.h)\n'})
        code, out = check(root)
        self.assertEqual(code, 1)
        self.assertIn('features/gamma/gamma_screens.h is named callable but does not exist', out)

    def test_a_data_file_including_a_view_is_refused(self):
        root = tree(self, {**ALPHA, 'core/kit/view.h': '#pragma once\n', 'core/kit/rule.cpp': '#include "view.h"\n'})
        listing = os.path.join(root, 'layers.txt')
        with open(listing, 'w', encoding='utf-8') as out:
            out.write(f'tollora_core\t{os.path.join(root, "core/kit/rule.cpp")}\n')
            out.write(f'tollora_kits\t{os.path.join(root, "core/kit/view.h")}\n')
        code, out = check(root, listing)
        self.assertEqual(code, 1)
        self.assertIn('core/kit/rule.cpp (tollora_core) includes the view view.h', out)


if __name__ == '__main__':
    unittest.main()
